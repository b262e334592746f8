// Hover pictures, routed as the window routes pointer moves: a move over a picture button lights
// it; a move over the bare surface (or over GO while it is locked) brings back all four normal
// pictures; moves over the name boxes and the report change nothing. While a mouse button is
// held, every move goes to wherever it was pressed. Touch has no hover: it only taps.
// Both pictures of a button are in the page from the start, so a hover asks the network nothing.

// In the order a move over the bare surface restores them.
const BUTTON_IDS = ['Calculate', 'pvorn', 'reset', 'based'];

const SURFACE = 'surface';
const NOBODY = 'nobody';

function showLit(button, lit) {
  if (button.lit.hidden === !lit) {
    return; // already showing it: pointer moves come many a second
  }
  button.normal.hidden = lit;
  button.lit.hidden = !lit;
}

export function installHover(view) {
  const buttons = BUTTON_IDS.map((id) => {
    const element = view.querySelector(`#${id}`);
    const normal = element.querySelector('img.normal');
    const lit = element.querySelector('img.lit');
    return { element, normal, lit };
  });

  const receiverOf = (target) => {
    if (!(target instanceof Element) || !view.contains(target)) {
      return NOBODY;
    }
    const picture = target.closest('.picture');
    if (picture) {
      const locked = picture.getAttribute('aria-disabled') === 'true';
      return locked ? SURFACE : buttons.find((button) => button.element === picture);
    }
    return target.closest('input, .report') ? NOBODY : SURFACE;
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
