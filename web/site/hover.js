// Hover pictures, routed as the window routes pointer moves: a move over a picture button lights
// it; a move over the bare surface (or over GO while it is locked) brings back all four normal
// pictures; moves over the name boxes and the report change nothing. While a mouse button is
// held, every move goes to wherever it was pressed. Touch has no hover: it only taps.
// A lit button carries the class "lit": GO shows its lit picture, the others their lit colours.
// Both of GO's pictures are in the page from the start, so a hover asks the network nothing.

// In the order a move over the bare surface restores them.
const BUTTON_IDS = ['go', 'credit', 'reset', 'method'];

const SURFACE = 'surface';
const NOBODY = 'nobody';

function showLit(button, lit) {
  if (button.classList.contains('lit') !== lit) { // pointer moves come many a second
    button.classList.toggle('lit', lit);
  }
}

export function installHover(view) {
  const buttons = BUTTON_IDS.map((id) => view.querySelector(`#${id}`));

  const receiverOf = (target) => {
    if (!(target instanceof Element) || !view.contains(target)) {
      return NOBODY;
    }
    const button = buttons.find((candidate) => candidate.contains(target));
    if (button) {
      return button.getAttribute('aria-disabled') === 'true' ? SURFACE : button;
    }
    // Words the window draws in its background count as its surface; the boxes, the report
    // and the page's own additions (Share) are left alone, as the window's own widgets are.
    return target.closest('input, .report, .result-actions') ? NOBODY : SURFACE;
  };

  let grab = null; // where the held mouse button was pressed
  document.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'touch') {
      return;
    }
    const receiver = grab ? grab.receiver : receiverOf(event.target);
    if (receiver === SURFACE) {
      buttons.forEach((button) => showLit(button, false));
    } else if (receiver !== NOBODY) {
      showLit(receiver, true);
    }
  });
  view.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') {
      grab = { receiver: receiverOf(event.target) };
    }
  });
  const release = () => {
    grab = null;
  };
  window.addEventListener('pointerup', release);
  window.addEventListener('pointercancel', release);
}
