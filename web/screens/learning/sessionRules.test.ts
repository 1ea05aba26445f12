import type { SessionDetail, SessionResource } from '@/services/sessionRecords';
import {
  archiveExtension,
  imageViewerName,
  isOnApiOrigin,
  offlineDownloadPath,
  orderedSessionResources,
  parseRouteId,
  sessionFileName,
  sessionResourceKind,
  withViewRecorded,
} from './sessionRules';

const resource = (fields: Partial<SessionResource>): SessionResource => ({
  id: 1,
  title: 'r',
  resource_type: 'video',
  order: 1,
  accessible: true,
  is_available: true,
  ...fields,
});

describe('image viewer name', () => {
  it.each([
    ['نقشه مدار ECU', 'نقشه مدار ECU'],
    ['  نقشه  ', 'نقشه'],
    ['   ', 'نمایش تصویر'],
    [null, 'نمایش تصویر'],
    [42, 'نمایش تصویر'],
  ])('%p is named %p', (title, name) => {
    expect(imageViewerName(title)).toBe(name);
  });
});

describe('route ids', () => {
  it.each([
    ['12', 12],
    ['05', 5],
    [['7', '8'], 7],
    ['1:2', null],
    ['05x', null],
    ['-3', null],
    ['1.0', null],
    [' 4', null],
    ['', null],
    [undefined, null],
    ['99999999999999999999', null],
  ])('%p → %p', (value, expected) => {
    expect(parseRouteId(value)).toBe(expected);
  });
});

describe('ordered resources', () => {
  it('sorts by order, then id, and skips entries that are not resources', () => {
    const session = {
      id: 9,
      title: 's',
      resources: [resource({ id: 5, order: 2 }), null, resource({ id: 3, order: 2 }), resource({ id: 8, order: 1 })],
    } as unknown as SessionDetail;
    expect(orderedSessionResources(session).map((r) => r.id)).toEqual([8, 3, 5]);
  });

  it('stands a session without resources as one resource of its own file', () => {
    const [own] = orderedSessionResources({ id: 9, title: 'خود جلسه', asset_type: 'hls', file_url: '/v.m3u8', accessible: true });
    expect(own).toMatchObject({ id: -9, title: 'خود جلسه', resource_type: 'hls', accessible: true, is_available: true });
    expect(orderedSessionResources({ id: 9, title: 'x', resources: [] })[0].is_available).toBe(false);
  });
});

describe('offline download address', () => {
  it.each<[string, Partial<SessionResource>, boolean, string]>([
    ['video: offline copy first', { offline_download_url: '/o', download_url: '/d', file_url: '/f' }, true, '/o'],
    ['video: then download, then file', { offline_download_url: null, download_url: '/d', file_url: '/f' }, true, '/d'],
    ['video: an empty text is present and gives none', { offline_download_url: '', download_url: '/d' }, true, ''],
    ['hls in a list: only the offline copy', { resource_type: 'hls', file_url: '/f' }, true, ''],
    ['hls standing alone: its file', { resource_type: 'hls', file_url: '/f' }, false, '/f'],
    ['pdf: download, then file', { resource_type: 'pdf', file_url: '/f' }, true, '/f'],
  ])('%s', (_name, fields, withList, expected) => {
    expect(offlineDownloadPath(resource(fields), withList)).toBe(expected);
  });

  it.each([
    ['http://127.0.0.1:8787/media/x', true],
    ['HTTP://127.0.0.1:8787/media/x', true],
    ['http://127.0.0.1:8797/media/x', false],
    ['http://127.0.0.1:8787.evil.test/x', false],
  ])('%s on the API origin: %p', (address, expected) => {
    expect(isOnApiOrigin(address, 'http://127.0.0.1:8787/api')).toBe(expected);
  });
});

describe('download names', () => {
  it.each<[string, Partial<SessionResource>, string]>([
    ['slashes and colons become one dash', { title: 'فایل/تمرین:۲', extension: '' }, 'فایل-تمرین-۲.zip'],
    ['an existing ending is kept', { title: 'wiring.ZIP', extension: 'zip' }, 'wiring.ZIP'],
    ['a leading dot is dropped', { title: 'notes', extension: '.rar' }, 'notes.rar'],
    ['a two-part extension is kept whole', { title: 'backup', extension: 'tar.gz' }, 'backup.tar.gz'],
    ['a two-part extension loses its leading dot and blanks', { title: 'backup', extension: ' .tar.gz ' }, 'backup.tar.gz'],
    ['a long extension is kept', { title: 'notes', extension: 'abcdefghi' }, 'notes.abcdefghi'],
    ['a hyphen is kept', { title: 'backup', extension: '7z-part' }, 'backup.7z-part'],
    ['an underscore is kept', { title: 'backup', extension: 'a_b' }, 'backup.a_b'],
    ['Persian letters are kept', { title: 'notes', extension: 'زیپ' }, 'notes.زیپ'],
    ['an inner blank is kept', { title: 'notes', extension: 'tar gz' }, 'notes.tar gz'],
    ['inner dots are kept', { title: 'notes', extension: 'tar..gz' }, 'notes.tar..gz'],
    ['a path in the extension falls back', { title: 'notes', extension: '../x' }, 'notes.zip'],
    ['a slash in the extension falls back', { title: 'notes', extension: 'tar/gz' }, 'notes.zip'],
    ['a backslash in the extension falls back', { title: 'notes', extension: 'gz\\..\\x' }, 'notes.zip'],
    ['a control character falls back', { title: 'notes', extension: 'g\u0000z' }, 'notes.zip'],
    ['a line break falls back', { title: 'notes', extension: 'tar\ngz' }, 'notes.zip'],
    ['dots alone fall back', { title: 'notes', extension: '...' }, 'notes.zip'],
    ['a lone dot is no extension', { title: 'notes', extension: ' . ' }, 'notes.zip'],
    ['an extension that is not text falls back', { title: 'notes', extension: 7 as never }, 'notes.zip'],
    ['session title when the resource has none', { title: '', extension: '7z' }, 'جلسه ۱.7z'],
  ])('%s', (_name, fields, expected) => {
    expect(sessionFileName(resource({ resource_type: 'archive', ...fields }), 'جلسه ۱', 'archive')).toBe(expected);
  });

  it('leaves a file of another kind without extension unchanged', () => {
    expect(sessionFileName(resource({ resource_type: 'other', title: 'a|b', extension: null }), '', 'other')).toBe('a-b');
    expect(sessionFileName(resource({ resource_type: 'other', title: '', extension: null }), '', 'other')).toBe('session-file');
    expect(archiveExtension(' docx ', 'other')).toBe('docx');
  });
});

it('treats hls as video and unknown kinds as other', () => {
  expect(['hls', 'video', 'audio', 'zip', '', undefined].map(sessionResourceKind)).toEqual([
    'video',
    'video',
    'audio',
    'other',
    'other',
    'other',
  ]);
});

it('marks the viewed resource and the completion after a view reply', () => {
  const session: SessionDetail = { id: 1, title: 's', resources: [resource({ id: 1 }), resource({ id: 2 })] };
  const next = withViewRecorded(session, 2, true);
  expect(next.is_completed).toBe(true);
  expect(next.resources?.map((r) => r.is_viewed)).toEqual([undefined, true]);
  expect(session.resources?.[1].is_viewed).toBeUndefined();
});
