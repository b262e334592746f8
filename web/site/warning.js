// The warning box: modal, with the window's title. While it is open the page behind it is inert
// and the focus stays inside it; any of its buttons, or Escape, closes it.

export function createWarning(dialog, title) {
  dialog.querySelector('#warning-title').textContent = title;
  const text = dialog.querySelector('#warning-text');
  const stopIcon = dialog.querySelector('#warning-icon');
  const buttons = [...dialog.querySelectorAll('.warning-buttons button')];
  for (const button of buttons) {
    button.addEventListener('click', () => dialog.close());
  }
  // Tab past the last button comes back to the first, and Shift+Tab the other way round.
  dialog.addEventListener('keydown', (event) => {
    const edge = event.shiftKey ? buttons[0] : buttons[buttons.length - 1];
    if (event.key === 'Tab' && document.activeElement === edge) {
      event.preventDefault();
      (event.shiftKey ? buttons[buttons.length - 1] : buttons[0]).focus();
    }
  });

  // Resolves once the box is closed; the answer is not used.
  return function warn(message, { stop = false } = {}) {
    text.textContent = message;
    stopIcon.hidden = !stop;
    dialog.showModal();
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => resolve(), { once: true });
    });
  };
}
