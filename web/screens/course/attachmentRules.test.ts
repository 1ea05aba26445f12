import { attachmentFileName, attachmentIcon, attachmentTypeLine } from './attachmentRules';

describe('attachmentFileName', () => {
  it.each([
    ['a/b:c', 'pdf', 'a-b-c.pdf'],
    ['notes.PDF', 'pdf', 'notes.PDF'],
    ['wiring.tar.gz', 'zip', 'wiring.tar.gz'],
    ['map.v', 'zip', 'map.v.zip'], // one character after the dot is no extension
    ['report.abcdef', 'pdf', 'report.abcdef.pdf'], // six is too many
    ['plain', 'other', 'plain'],
    ['plain', '__proto__', 'plain'],
    [undefined, 'zip', 'course-file.zip'],
    ['   ', 'zip', 'course-file.zip'],
    [null, 'other', 'course-file'],
    ['  a<<>>b | c  ', 'image', 'a-b - c.jpg'],
    ['clip', 'video', 'clip.mp4'],
    ['voice', 'audio', 'voice.mp3'],
    ['pack', '7z', 'pack.7z'],
  ])('%j of type %j is saved as %j', (title, type, expected) => {
    expect(attachmentFileName(title, type)).toBe(expected);
  });
});

describe('attachment rows', () => {
  it('locks only an explicit false and picks icons and labels by type', () => {
    expect(attachmentTypeLine({ id: 1, title: 'x', file_type: 'rar' })).toBe('RAR · دانلود');
    expect(attachmentTypeLine({ id: 1, title: 'x', file_type: 'odd' })).toBe('فایل · دانلود');
    expect(attachmentTypeLine({ id: 1, title: 'x', file_type: 'pdf', accessible: false })).toBe('دسترسی پس از خرید دوره');
    expect(attachmentIcon({ id: 1, title: 'x', file_type: 'pdf' }, false)).toBe('document-text-outline');
    expect(attachmentIcon({ id: 1, title: 'x', file_type: 'pdf' }, true)).toBe('hourglass-outline');
    expect(attachmentIcon({ id: 1, title: 'x', file_type: 'pdf', accessible: false }, true)).toBe('lock-closed-outline');
    expect(attachmentIcon({ id: 1, title: 'x', file_type: 'constructor' }, false)).toBe('document-outline');
  });
});
