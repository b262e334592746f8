// Upper case as the window makes it: in the page's language, one character for one. A character
// whose capital is more than one character (the German sharp s) stays as it is.

export function pageLocale(language) {
  try {
    return Intl.getCanonicalLocales(language)[0];
  } catch {
    return undefined; // not a language tag: the browser's own default
  }
}

export function upperCase(text, locale) {
  let upper = '';
  for (const character of text) {
    const capital = character.toLocaleUpperCase(locale);
    const capitalCount = [...capital].length;
    upper += capitalCount === 1 ? capital : character;
  }
  return upper;
}
