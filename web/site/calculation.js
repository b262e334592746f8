// The calculation: core/ compiled to WebAssembly. Names go in as their UTF-16 units, upper-cased;
// the GO they make comes out: its outcome, both numbers and the steps the page performs, in
// order. No numerology and no rule of the flow lives on this side.
import createCore from './heartsum.js';
import { makeUpperCase } from './upper-case.js';

const OUTCOMES = ['missing', 'rejected', 'valued', 'overflowed'];
const WARNINGS = [null, 'missingNames', 'forbiddenCharacter'];
const TEXT_TITLE = 0;
const TEXT_MISSING_NAMES = 1;
const TEXT_FORBIDDEN_CHARACTER = 2;

function writeName(core, which, name) {
  const address = core._heartsum_name_buffer(which, name.length);
  const units = core.HEAPU16; // taken after the call: a grown memory gets a new view
  for (let i = 0; i < name.length; i += 1) {
    units[address / 2 + i] = name.charCodeAt(i);
  }
}

export async function loadCalculation() {
  const core = await createCore();
  const text = (which) => core.UTF8ToString(core._heartsum_text(which));
  return {
    nameMaxLength: core._heartsum_name_max_length(),
    // The names' upper case, in the given language tag, by core's table.
    upperCase: makeUpperCase(core),
    texts: {
      title: text(TEXT_TITLE),
      missingNames: text(TEXT_MISSING_NAMES),
      forbiddenCharacter: text(TEXT_FORBIDDEN_CHARACTER),
    },
    // outcome is 'missing', 'rejected', 'valued' or 'overflowed'. The steps, in order: lockGo
    // (lock GO and write the names back), warning (a key of texts, or null), resetAfterWarning,
    // then report ('' when none).
    go(first, second) {
      writeName(core, 0, first);
      writeName(core, 1, second);
      const outcome = OUTCOMES[core._heartsum_go()];
      return {
        outcome,
        firstNumber: core._heartsum_first_number(),
        secondNumber: core._heartsum_second_number(),
        lockGo: core._heartsum_go_locks() === 1,
        warning: WARNINGS[core._heartsum_go_warning()],
        resetAfterWarning: core._heartsum_go_resets() === 1,
        report: core.UTF8ToString(core._heartsum_report()),
      };
    },
  };
}
