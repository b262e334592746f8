// The warning box: modal, with the window's title. While it is open the page behind it is inert
// and the focus stays inside it; any of its buttons, or Escape, closes it.

export function createWarning(dialog, title) {
  dialog.querySelector('#warning-title').textContent = title;
  const text = dialog.querySelector('#warning-text');
  const stopIcon = dialog.querySelector('#warning-icon');
  for (const button of dialog.querySelectorAll('.warning-buttons button')) {
    button.addEventListener('click', () => dialog.close());
  }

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
