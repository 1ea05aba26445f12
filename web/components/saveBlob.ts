// How long an object address stays valid after the click that saves it.
const REVOKE_AFTER_MS = 1000;

// Saves bytes the way a browser saves a download (the desktop host does the same):
// a hidden link with a download name.
export function saveBlob(blob: Blob, fileName: string): void {
  const address = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = address;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), REVOKE_AFTER_MS);
}
