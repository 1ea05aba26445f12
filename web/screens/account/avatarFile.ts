export type PickedAvatar = {
  uri: string;
  name: string;
  mimeType: string;
  webFile?: Blob;
};

// What the picker hands over for one image; every member may be missing.
export type PickerAsset = {
  uri?: string | null;
  fileName?: string | null;
  mimeType?: string | null;
  file?: (Blob & { name?: string }) | null;
};

// The chooser offers every picture; whatever it returns goes up but an SVG, which can carry
// script. The sample backend accepts the same.
export const AVATAR_PICKER_ACCEPT = 'image/*';
const REFUSED_AVATAR_TYPES = ['image/svg+xml', 'image/svg'];
// Names what is refused: every other picture type is taken.
export const AVATAR_TYPE_REFUSED_TEXT = 'تصویر SVG پذیرفته نمیشود؛ تصویر دیگری انتخاب کنید.';

function baseType(mimeType: string): string {
  return mimeType.split(';')[0].trim().toLowerCase();
}

export function isAcceptedAvatarType(mimeType: string): boolean {
  const base = baseType(mimeType);
  return /^image\/[^/\s]+$/.test(base) && !REFUSED_AVATAR_TYPES.includes(base);
}

// "image/svg+xml" gives "svg", "image/jpeg" gives "jpg"; a type without a subtype gives "jpg".
export function extensionForType(mimeType: string): string {
  const slash = mimeType.indexOf('/');
  if (slash < 0) return 'jpg';
  const subtype = mimeType.slice(slash + 1).split(';')[0].toLowerCase().replace('+xml', '');
  if (!subtype) return 'jpg';
  return subtype === 'jpeg' ? 'jpg' : subtype;
}

export function toPickedAvatar(asset: PickerAsset, now: number = Date.now()): PickedAvatar {
  const file = asset.file ?? undefined;
  const mimeType = asset.mimeType || file?.type || 'image/jpeg';
  const name = asset.fileName || file?.name || `avatar-${now}.${extensionForType(mimeType)}`;
  return { uri: asset.uri ?? '', name, mimeType, webFile: file };
}

export const AVATAR_READ_FAILED = 'Unable to read selected avatar';

// Name first, then the picture under the picked file name.
export async function buildProfileForm(
  name: string,
  avatar: PickedAvatar,
  fetchImage: (uri: string) => Promise<Response> = (uri) => fetch(uri),
): Promise<FormData> {
  let file: Blob;
  if (avatar.webFile) {
    file = avatar.webFile;
  } else {
    const response = await fetchImage(avatar.uri);
    if (!response.ok) throw new Error(AVATAR_READ_FAILED);
    file = await response.blob();
  }
  const form = new FormData();
  form.append('name', name);
  form.append('avatar', file, avatar.name);
  return form;
}
