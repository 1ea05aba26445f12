import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import { useEffect, useRef, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { OwnDirection } from '@/components/OwnDirection';
import { AppButton } from '@/components/AppButton';
import { AppInput } from '@/components/AppInput';
import { Screen } from '@/components/Screen';
import { useScreenFocused } from '@/hooks/useScreenFocused';
import { useAuth } from '@/providers/AuthProvider';
import { apiError } from '@/services/api';
import { resolveMediaUrl } from '@/services/media';
import { updateProfile } from '@/services/profile';
import { fonts, useTheme } from '@/theme';
import {
  AVATAR_TYPE_REFUSED_TEXT,
  buildProfileForm,
  isAcceptedAvatarType,
  toPickedAvatar,
  type PickedAvatar,
} from './avatarFile';
import { pickAvatarImage } from './pickAvatarImage';

const ERROR_COLOR = '#D4475C';
const SAVE_FAILED_TEXT = 'ذخیره پروفایل انجام نشد.';
const PICK_FAILED_TEXT = 'انتخاب تصویر با خطا مواجه شد. دوباره تلاش کنید.';

export function EditProfileScreen() {
  const { user, refresh } = useAuth();
  const { colors } = useTheme();
  const router = useRouter();
  const userName = typeof user?.name === 'string' ? user.name : '';
  const [name, setName] = useState(userName);
  const typed = useRef(false);
  const [picked, setPicked] = useState<PickedAvatar | null>(null);
  const [saving, setSaving] = useState(false);
  const savingRef = useRef(false);
  const [message, setMessage] = useState('');

  // A save that ends after the user has left still brings in the saved user.
  const focused = useScreenFocused();

  // The field follows the signed-in user's name until the user types in it.
  useEffect(() => {
    if (!typed.current) setName(userName);
  }, [userName]);

  // A picture shown from a page-local address is released once it is replaced or the screen closes.
  useEffect(() => {
    const uri = picked?.uri;
    return () => {
      if (uri?.startsWith('blob:')) URL.revokeObjectURL(uri);
    };
  }, [picked]);

  const pickImage = async () => {
    setMessage('');
    try {
      const asset = await pickAvatarImage();
      if (!asset) return;
      const avatar = toPickedAvatar(asset);
      if (!isAcceptedAvatarType(avatar.mimeType)) {
        setMessage(AVATAR_TYPE_REFUSED_TEXT);
        return;
      }
      setPicked(avatar);
    } catch {
      setMessage(PICK_FAILED_TEXT);
    }
  };

  const save = async () => {
    if (savingRef.current) return;
    const trimmed = name.trim();
    if (!trimmed) {
      setMessage('نام نمیتواند خالی باشد.');
      return;
    }
    savingRef.current = true;
    setSaving(true);
    setMessage('');
    try {
      await updateProfile(picked ? await buildProfileForm(trimmed, picked) : { name: trimmed });
      await refresh();
      if (!focused.current) return;
      if (router.canGoBack()) router.back();
      else router.replace('/(tabs)/profile');
    } catch (error) {
      setMessage(apiError(error, SAVE_FAILED_TEXT));
    } finally {
      savingRef.current = false;
      setSaving(false);
    }
  };

  const shownImage = picked?.uri || resolveMediaUrl(typeof user?.avatar === 'string' ? user.avatar : null);
  const initial = Array.from(name.trim())[0] ?? '؟';

  return (
    <Screen keepFocusedInputVisible>
      <View style={styles.head}>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="تصویر پروفایل"
          onPress={() => void pickImage()}
          style={[styles.avatar, { backgroundColor: colors.surfaceSoft, borderColor: colors.border }]}
        >
          {shownImage ? (
            <Image
              accessibilityLabel=""
              source={{ uri: shownImage }}
              style={StyleSheet.absoluteFill}
              contentFit="cover"
              testID="edit-profile-avatar"
            />
          ) : (
            <Text style={[styles.initial, { color: colors.primaryDark }]}>{initial}</Text>
          )}
        </Pressable>
        <Pressable accessibilityRole="button" onPress={() => void pickImage()}>
          <Text style={[styles.link, { color: colors.primaryDark }]}>تغییر تصویر پروفایل</Text>
        </Pressable>
      </View>
      <AppInput
        label="نام"
        accessibilityLabel="نام"
        value={name}
        onChangeText={(text) => {
          typed.current = true;
          setName(text);
        }}
      />
      <AppButton title="ذخیره" loading={saving} onPress={() => void save()} />
      {message ? (
        <Text style={styles.message}>
          <OwnDirection>{message}</OwnDirection>
        </Text>
      ) : null}
    </Screen>
  );
}

const styles = StyleSheet.create({
  head: { alignItems: 'center', gap: 10 },
  avatar: {
    width: 104,
    height: 104,
    borderRadius: 52,
    borderWidth: 1,
    overflow: 'hidden',
    alignItems: 'center',
    justifyContent: 'center',
  },
  initial: { fontFamily: fonts.bold, fontSize: 36 },
  link: { fontFamily: fonts.bold, fontSize: 12 },
  message: { color: ERROR_COLOR, fontFamily: fonts.regular, textAlign: 'right', writingDirection: 'rtl' },
});
