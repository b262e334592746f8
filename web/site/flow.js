// GO and RESET, as the window does them. GO upper-cases both names, and the calculation says
// what follows: lock GO and write the names back, a warning, the clearing, the report. After a
// GO that passed, GO stays locked until RESET.

function isLocked(go) {
  return go.getAttribute('aria-disabled') === 'true';
}

function setLocked(go, locked) {
  go.setAttribute('aria-disabled', String(locked));
}

export function installFlow({
  calculation, ime, prezime, go, reset, report, warn, locale, upperCase,
}) {
  const resetForm = () => {
    ime.value = '';
    prezime.value = '';
    setLocked(go, false);
    report.textContent = '';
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
    const first = upperCase(ime.value, locale);
    const second = upperCase(prezime.value, locale);
    const step = calculation.go(first, second);
    if (step.lockGo) {
      setLocked(go, true);
      ime.value = first;
      prezime.value = second;
    }
    if (step.warning) {
      const options = { stop: step.warning === 'missingNames' };
      warnThen(calculation.texts[step.warning], options, step.resetAfterWarning);
      return;
    }
    // One write of the whole text, so the live region announces it once; none after an overflow.
    report.textContent = step.report;
  };

  go.addEventListener('click', calculate);
  for (const box of [ime, prezime]) {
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
    ime.focus();
  });
  resetForm();
}
