// GO and RESET, as the window does them. GO upper-cases both names and writes them back, then
// shows a warning and clears the view (a name missing, a forbidden character) or the report.
// After a GO that passed, GO stays locked until RESET, and shows it.

function isLocked(go) {
  return go.getAttribute('aria-disabled') === 'true';
}

function setLocked(go, locked) {
  go.setAttribute('aria-disabled', String(locked));
}

export function installFlow({
  calculation, firstName, secondName, go, reset, report, share, warn, locale, upperCase,
}) {
  const resetForm = () => {
    firstName.value = '';
    secondName.value = '';
    setLocked(go, false);
    report.textContent = '';
    share.withdraw();
  };

  // The box is modal; once it is closed the view is cleared and the focus goes back where it was.
  const warnThenReset = async (message, options) => {
    const focused = document.activeElement;
    await warn(message, options);
    resetForm();
    focused?.focus();
  };

  const calculate = () => {
    if (isLocked(go)) {
      return;
    }
    const first = upperCase(firstName.value, locale);
    const second = upperCase(secondName.value, locale);
    const result = calculation.evaluate(first, second);
    if (result.outcome === 'missing') {
      warnThenReset(calculation.texts.missingNames, { stop: true });
      return;
    }
    setLocked(go, true);
    firstName.value = first;
    secondName.value = second;
    if (result.outcome === 'rejected') {
      warnThenReset(calculation.texts.forbiddenCharacter);
      return;
    }
    // One write of the whole text, so the live region announces it once; none after an overflow.
    report.textContent = result.report;
    if (result.report) {
      share.offer(first, second, result.report);
    }
  };

  go.addEventListener('click', calculate);
  for (const box of [firstName, secondName]) {
    box.maxLength = calculation.nameMaxLength;
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) {
        event.preventDefault(); // the same Enter must not also press the warning's button
        calculate();
      }
    });
  }
  reset.addEventListener('click', () => {
    resetForm();
    firstName.focus();
  });
  resetForm();
}
