// Hover pictures, routed as the window routes pointer moves: a move over a picture button lights
// it; a move over the bare surface (or over GO while it is locked) brings back all four normal
// pictures; moves over the name boxes and the report change nothing. While a mouse button is
// held, every move goes to wherever it was pressed. Touch has no hover: it only taps.

// In the order a move over the bare surface restores them.
const BUTTONS = [
  { id: 'Calculate', normal: 'GO1', lit: 'GO2' },
  { id: 'pvorn', normal: 'VORN-1', lit: 'VORN-2' },
  { id: 'reset', normal: 'RESET1', lit: 'RESET2' },
  { id: 'based', normal: 'BASEDON1', lit: 'BASEDON2' },
];

const SURFACE = 'surface';
const NOBODY = 'nobody';

function showPicture(img, name) {
  if (img.dataset.picture === name) {
    return;
  }
  img.dataset.picture = name;
  img.srcset = `IMAGE/${name}.JPG 1x, IMAGE/${name}@2x.JPG 2x`;
  img.src = `IMAGE/${name}.JPG`;
}

// Loads the lit pictures at the density the browser picks, so a hover asks the network nothing.
function preloadLitPictures() {
  return BUTTONS.map(({ lit }) => {
    const img = new Image();
    img.srcset = `IMAGE/${lit}.JPG 1x, IMAGE/${lit}@2x.JPG 2x`;
    img.src = `IMAGE/${lit}.JPG`;
    return img;
  });
}

export function installHover(view) {
  const buttons = BUTTONS.map((button) => {
    const element = view.querySelector(`#${button.id}`);
    const img = element.tagName === 'IMG' ? element : element.querySelector('img');
    img.dataset.picture = button.normal;
    return { ...button, element, img };
  });
  const preloaded = preloadLitPictures();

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
  const onMove = (event) => {
    if (event.pointerType === 'touch') {
      return;
    }
    const receiver = grab ? grab.receiver : receiverOf(event.target);
    if (receiver === SURFACE) {
      for (const button of buttons) {
        showPicture(button.img, button.normal);
      }
    } else if (receiver !== NOBODY) {
      showPicture(receiver.img, receiver.lit);
    }
  };

  document.addEventListener('pointermove', onMove);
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
  return { preloaded };
}
