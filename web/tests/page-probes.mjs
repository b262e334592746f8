// What the page checks look through: how much of an element's area the screen really paints
// apart from its background, the reader's text spacing, and the page's longest report.

// The share of an element's pixels on screen that differ clearly from its most common colour:
// about 0 for an empty or invisible word, several percent for text drawn in a visible colour.
// The screenshot is decoded in a blank page, where the site's policy does not apply.
export async function inkShare(page, selector) {
  const png = await (await page.$(selector)).screenshot({ encoding: 'base64' });
  const decoder = await page.browserContext().newPage();
  try {
    return await decoder.evaluate(async (data) => {
      const picture = new Image();
      picture.src = `data:image/png;base64,${data}`;
      await picture.decode();
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const drawing = canvas.getContext('2d');
      drawing.drawImage(picture, 0, 0);
      const pixels = drawing.getImageData(0, 0, picture.width, picture.height).data;
      const counts = new Map();
      for (let i = 0; i < pixels.length; i += 4) {
        const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        counts.set(key, (counts.get(key) ?? 0) + 1);
      }
      const common = [...counts].sort((a, b) => b[1] - a[1])[0][0];
      const channels = [common >> 16, (common >> 8) & 255, common & 255];
      let ink = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        const distance = Math.max(...channels.map((value, c) => Math.abs(pixels[i + c] - value)));
        ink += distance > 96 ? 1 : 0;
      }
      return ink / (pixels.length / 4);
    }, png);
  } finally {
    await decoder.close();
  }
}

// The text spacing WCAG 1.4.12 asks a page to bear. A constructed style sheet is the reader's:
// the page's policy governs style elements, not the style sheets a script builds.
export async function addTextSpacing(page) {
  await page.evaluate(() => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
      word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  });
}

// The two one-letter names whose report is the longest of all, found by the page's own
// calculation: every verdict is reached by some pair of letters.
export async function longestReportNames(page) {
  return page.evaluate(async () => {
    const { loadCalculation } = await import('./calculation.js');
    const calculation = await loadCalculation();
    const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
    let longest = { report: '' };
    for (const first of letters) {
      for (const second of letters) {
        const { report } = calculation.go(first, second);
        if (report.length > longest.report.length) {
          longest = { first, second, report };
        }
      }
    }
    return longest;
  });
}
