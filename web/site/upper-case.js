// Upper case as the window makes it, by the same table: core's, compiled into the calculation's
// WebAssembly module, in the page's language (navigator.language). One character for one: a
// character whose capital is more than one character (the German sharp s) stays as it is.

function writeUnits(core, which, text) {
  const address = core._heartsum_case_buffer(which, text.length);
  const units = core.HEAPU16; // taken after the call: a grown memory gets a new view
  for (let i = 0; i < text.length; i += 1) {
    units[address / 2 + i] = text.charCodeAt(i);
  }
}

// upperCase(text, language) over the calculation's module `core`.
export function makeUpperCase(core) {
  return (text, language) => {
    writeUnits(core, 0, typeof language === 'string' ? language : '');
    writeUnits(core, 1, text);
    const start = core._heartsum_upper_case() / 2;
    const units = core.HEAPU16.subarray(start, start + text.length);
    let upper = '';
    for (const unit of units) {
      upper += String.fromCharCode(unit);
    }
    return upper;
  };
}
