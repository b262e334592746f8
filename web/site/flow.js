// GO and RESET, as the window does them. GO upper-cases both names, and the calculation says
// what follows: lock GO and write the names back, a warning, the clearing, the report. After a
// GO that passed, GO stays locked until RESET, and shows it.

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

  // The box is modal; once it is closed the view is cleared when the GO asks for it, and the
  // focus goes back where it was.
  const warnThen = async (message, options, resetAfterWarning) => {
    const focused = document.activeElement;
    await warn(message, options);
    if (resetAfterWarning) {
      resetForm();
    }
    focused?.focus();
  };

  const calculate = () => {
    if (isLocked(go)) {
      return;
    }
    const first = upperCase(firstName.value, locale);
    const second = upperCase(secondName.value, locale);
    const step = calculation.go(first, second);
    if (step.lockGo) {
      setLocked(go, true);
      firstName.value = first;
      secondName.value = second;
    }
    if (step.warning) {
      const options = { stop: step.warning === 'missingNames' };
      warnThen(calculation.texts[step.warning], options, step.resetAfterWarning);
      return;
    }
    // One write of the whole text, so the live region announces it once; none after an overflow.
    report.textContent = step.report;
    if (step.report) {
      share.offer(first, second, step.report);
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
