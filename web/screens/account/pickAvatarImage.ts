import * as ImagePicker from 'expo-image-picker';

import { AVATAR_PICKER_ACCEPT, type PickerAsset } from './avatarFile';

// One image at full quality; the page's file chooser offers pictures only. Resolves with
// nothing when the user cancels.
export function pickAvatarImage(): Promise<PickerAsset | null> {
  if (typeof document === 'undefined') {
    return ImagePicker.launchImageLibraryAsync({ mediaTypes: ['images'], quality: 1 }).then((result) =>
      result.canceled || !result.assets?.length ? null : result.assets[0],
    );
  }
  return new Promise((resolve, reject) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = AVATAR_PICKER_ACCEPT;
    input.style.display = 'none';
    const finish = () => {
      input.remove();
      const file = input.files?.[0];
      if (!file) {
        resolve(null);
        return;
      }
      try {
        resolve({ uri: URL.createObjectURL(file), fileName: file.name, mimeType: file.type, file });
      } catch (error) {
        reject(error);
      }
    };
    input.addEventListener('change', finish, { once: true });
    input.addEventListener('cancel', finish, { once: true });
    document.body.appendChild(input);
    input.click();
  });
}
