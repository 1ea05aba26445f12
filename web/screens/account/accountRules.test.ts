import {
  AVATAR_READ_FAILED,
  buildProfileForm,
  extensionForType,
  isAcceptedAvatarType,
  toPickedAvatar,
} from './avatarFile';
import { menuItemTexts, PROFILE_MENU_SECTIONS, profileDisplayName, profileInitial, requiresOldPassword } from './profileMenu';

const passwordRow = PROFILE_MENU_SECTIONS[1].items.find((item) => item.passwordAction)!;

describe('profile facts', () => {
  it.each([
    [{ has_password: true }, 'تغییر رمز عبور', true],
    [{ has_password: false }, 'تنظیم رمز عبور', false],
    [{}, 'تغییر رمز عبور', true], // a missing flag is not "no password"
    [{ has_password: true, password_change_requires_old_password: false }, 'تغییر رمز عبور', false],
    [{ has_password: false, password_change_requires_old_password: true }, 'تنظیم رمز عبور', true],
    [{ has_password: 'no' }, 'تغییر رمز عبور', true],
  ])('%j: row %p, old password needed %p', (user, title, needsOld) => {
    expect(menuItemTexts(passwordRow, user).title).toBe(title);
    expect(requiresOldPassword(user)).toBe(needsOld);
  });

  it.each([
    [{ name: 'سارا', phone: '0912' }, 'س', 'سارا'],
    [{ name: '', phone: '09121111111' }, '0', 'کاربر کوروان'],
    [{ name: '', phone: '' }, 'ک', 'کاربر کوروان'],
    [{ name: null, phone: undefined }, 'ک', 'کاربر کوروان'],
    [{ name: '😀x' }, '😀', '😀x'],
  ])('%j: initial %p, name %p', (user, initial, name) => {
    expect(profileInitial(user)).toBe(initial);
    expect(profileDisplayName(user)).toBe(name);
  });

  it('holds fifteen rows in two sections with one sign-out row', () => {
    const rows = PROFILE_MENU_SECTIONS.flatMap((section) => section.items);
    expect(rows).toHaveLength(15);
    expect(rows.filter((row) => row.path === '')).toEqual([expect.objectContaining({ title: 'خروج از حساب' })]);
  });
});

describe('picked avatar', () => {
  it.each([
    ['image/png', 'png'],
    ['image/jpeg', 'jpg'],
    ['image/JPEG; q=1', 'jpg'],
    ['image/svg+xml', 'svg'],
    ['image/webp', 'webp'],
    ['image/gif', 'gif'],
    ['image/avif', 'avif'],
    ['image/bmp', 'bmp'],
    ['image', 'jpg'],
    ['image/', 'jpg'],
  ])('%p gets the extension %p', (type, extension) => {
    expect(extensionForType(type)).toBe(extension);
  });

  it.each([
    ['image/png', true],
    ['image/jpeg', true],
    ['image/jpg', true],
    ['image/webp', true],
    ['image/gif', true],
    ['image/avif', true],
    ['image/bmp', true],
    ['image/heic', true],
    ['image/tiff', true],
    ['image/x-icon', true],
    ['image/vnd.microsoft.icon', true],
    ['IMAGE/PNG', true],
    ['image/gif; charset=binary', true],
    ['image/svg+xml', false],
    ['IMAGE/SVG+XML', false],
    ['image/svg', false],
    ['image/svg+xml; charset=utf-8', false],
    ['image/', false],
    ['', false],
    ['text/html', false],
  ])('%p accepted: %p', (type, accepted) => {
    expect(isAcceptedAvatarType(type)).toBe(accepted);
  });

  it('names a picture from the picker, the file, or the time', () => {
    const file = new File(['x'], 'photo.webp', { type: 'image/webp' });
    expect(toPickedAvatar({ uri: 'blob:1', fileName: 'a.png', mimeType: 'image/png', file }, 5)).toMatchObject({
      name: 'a.png',
      mimeType: 'image/png',
    });
    expect(toPickedAvatar({ uri: 'blob:1', file }, 5)).toMatchObject({ name: 'photo.webp', mimeType: 'image/webp' });
    expect(toPickedAvatar({ uri: 'blob:1', mimeType: 'image/png' }, 1700000000000).name).toBe('avatar-1700000000000.png');
    expect(toPickedAvatar({ uri: 'blob:1' }, 7)).toMatchObject({ name: 'avatar-7.jpg', mimeType: 'image/jpeg' });
  });

  it('sends the name first, then the picture under its picked name', async () => {
    const file = new File(['png'], 'ignored.png', { type: 'image/png' });
    const form = await buildProfileForm('سارا', { uri: 'blob:1', name: 'avatar-5.png', mimeType: 'image/png', webFile: file });
    const entries = [...form.entries()];
    expect(entries.map(([key]) => key)).toEqual(['name', 'avatar']);
    expect(entries[0][1]).toBe('سارا');
    expect((entries[1][1] as File).name).toBe('avatar-5.png');
  });

  it('reads a picture without a file object from its address and fails on a bad read', async () => {
    const picked = { uri: 'blob:2', name: 'a.jpg', mimeType: 'image/jpeg' };
    const ok = jest.fn(async () => ({ ok: true, blob: async () => new Blob(['j']) }) as unknown as Response);
    expect([...(await buildProfileForm('n', picked, ok)).keys()]).toEqual(['name', 'avatar']);
    expect(ok).toHaveBeenCalledWith('blob:2');
    const missing = async () => ({ ok: false }) as Response;
    await expect(buildProfileForm('n', picked, missing)).rejects.toThrow(AVATAR_READ_FAILED);
  });
});
