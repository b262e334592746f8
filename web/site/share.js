// Share: after a report, both names and the report go to the device's share sheet; where there
// is none, to the clipboard, and a message says so. Nothing goes to any server.

export function installShare({ button, status }) {
  let text = '';

  const say = (message) => {
    status.textContent = message;
  };

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(text);
      say('Copied both names and the report to the clipboard.');
    } catch {
      say('This browser did not let the page copy to the clipboard.');
    }
  };

  button.addEventListener('click', async () => {
    say('');
    const data = { title: 'Heartsum', text };
    if (!navigator.share || (navigator.canShare && !navigator.canShare(data))) {
      await copy();
      return;
    }
    try {
      await navigator.share(data);
    } catch (error) {
      if (error?.name !== 'AbortError') {
        await copy(); // the sheet failed; a person who closed it meant to
      }
    }
  });

  return {
    // Offers the result of the names as GO wrote them back; the report has CR LF line ends.
    offer(first, second, report) {
      text = `${first} and ${second}\n\n${report.replaceAll('\r\n', '\n')}`;
      button.hidden = false;
    },
    withdraw() {
      text = '';
      button.hidden = true;
      say('');
    },
  };
}
