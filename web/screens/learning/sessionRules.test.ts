import { OFFLINE_TEXTS } from '@/services/offlineMedia';
import type { SessionDetail, SessionResource } from '@/services/sessionRecords';
import {
  offlineSaveFailureText,
  archiveExtension,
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
    ['a path in the extension falls back', { title: 'notes', extension: '../x' }, 'notes.zip'],
    ['a slash in the extension falls back', { title: 'notes', extension: 'tar/gz' }, 'notes.zip'],
    ['a backslash in the extension falls back', { title: 'notes', extension: 'gz\\..\\x' }, 'notes.zip'],
    ['a doubled dot falls back', { title: 'notes', extension: 'tar..gz' }, 'notes.zip'],
    ['a trailing dot falls back', { title: 'notes', extension: 'tar.' }, 'notes.zip'],
    ['an inner blank falls back', { title: 'notes', extension: 'tar gz' }, 'notes.zip'],
    ['a non-ASCII letter falls back', { title: 'notes', extension: 'زیپ' }, 'notes.zip'],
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

describe('offline save failure text', () => {
  it.each<[string, unknown, string]>([
    ['the store cannot be opened', new Error(OFFLINE_TEXTS.open), OFFLINE_TEXTS.open],
    ['a write failed', new Error(OFFLINE_TEXTS.writeFile), 'fallback'],
    ['a network failure', new TypeError('Load failed'), 'fallback'],
    ['not an error', OFFLINE_TEXTS.open, 'fallback'],
  ])('%s', (_name, error, text) => {
    expect(offlineSaveFailureText(error, 'fallback')).toBe(text);
  });
});
