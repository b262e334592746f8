# Reads a Wayland client's protocol log (WAYLAND_DEBUG=1) and prints the titles of the
# toplevels that were committed with a buffer attached, in the order they first appeared, each
# followed by "<title> gone" when its toplevel was destroyed.
# Usage: awk -f tools/wayland-toplevels.awk client.log
match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
    split(substr($0, RSTART, RLENGTH), ids, /@|,|\)/)
    surface_of[ids[2]] = ids[4]
}
match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
    split(substr($0, RSTART, RLENGTH), ids, /@|\.|\)/)
    toplevel_surface[ids[4]] = surface_of[ids[2]]
}
match($0, /-> xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
    line = substr($0, RSTART, RLENGTH)
    split(line, ids, /@|\./)
    title = line
    sub(/^[^"]*"/, "", title)
    sub(/"\)$/, "", title)
    title_of_surface[toplevel_surface[ids[2]]] = title
    title_of_toplevel[ids[2]] = title
}
match($0, /-> wl_surface@[0-9]+\.attach\(wl_buffer@/) {
    split(substr($0, RSTART, RLENGTH), ids, /@|\./)
    attached[ids[2]] = 1
}
match($0, /-> wl_surface@[0-9]+\.commit\(\)/) {
    split(substr($0, RSTART, RLENGTH), ids, /@|\./)
    title = title_of_surface[ids[2]]
    if (attached[ids[2]] && title != "" && !(title in seen)) {
        seen[title] = 1
        print title
    }
}
match($0, /-> xdg_toplevel@[0-9]+\.destroy\(\)/) {
    split(substr($0, RSTART, RLENGTH), ids, /@|\./)
    if (ids[2] in title_of_toplevel) print title_of_toplevel[ids[2]] " gone"
    delete title_of_toplevel[ids[2]]
}
