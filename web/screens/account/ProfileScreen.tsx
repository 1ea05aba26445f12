import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter, type Href } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { AnimatedCard } from '@/components/AnimatedCard';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import { Screen } from '@/components/Screen';
import { useAuth, type User } from '@/providers/AuthProvider';
import { resolveMediaUrl } from '@/services/media';
import { fonts, legacyStyles, useTheme } from '@/theme';
import {
  menuItemTexts,
  PROFILE_MENU_SECTIONS,
  profileDisplayName,
  profileInitial,
  type ProfileMenuItem,
} from './profileMenu';
import { useSignOutFlow } from './useSignOutFlow';

const ON_GRADIENT_DARK = '#031820';

export function ProfileScreen() {
  const { user } = useAuth();
  const router = useRouter();
  const insets = useSafeAreaInsets();
  const signOut = useSignOutFlow();

  return (
    <Screen bottomRoom={insets.bottom + 80}>
      {user ? <ProfileCard user={user} onEdit={() => router.push('/account/edit-profile')} /> : <SignedOutCard />}
      {user
        ? PROFILE_MENU_SECTIONS.map((section) => (
            <MenuSection key={section.title} title={section.title}>
              {section.items.map((item) => (
                <ProfileMenuRow
                  key={item.title}
                  item={item}
                  user={user}
                  onPress={() => (item.path ? router.push(item.path as Href) : void signOut())}
                />
              ))}
            </MenuSection>
          ))
        : null}
      {user ? <Footer /> : null}
    </Screen>
  );
}

function ProfileCard({ user, onEdit }: { user: User; onEdit: () => void }) {
  const { colors } = useTheme();
  const avatar = resolveMediaUrl(typeof user.avatar === 'string' ? user.avatar : null);
  const phone = typeof user.phone === 'string' ? user.phone : '';
  return (
    <AnimatedCard style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }, legacyStyles.shadow]}>
      <View style={styles.cardRow}>
        <PrimaryGradientView style={styles.avatar}>
          {avatar ? (
            <Image
              accessibilityLabel={profileDisplayName(user)}
              source={{ uri: avatar }}
              style={StyleSheet.absoluteFill}
              contentFit="cover"
              testID="profile-avatar-image"
            />
          ) : (
            <Text style={styles.initial} testID="profile-initial">
              {profileInitial(user)}
            </Text>
          )}
        </PrimaryGradientView>
        <View style={styles.identity}>
          <Text style={[styles.name, { color: colors.text }]} numberOfLines={1} testID="profile-name">
            {profileDisplayName(user)}
          </Text>
          {phone ? <Text style={[styles.phone, { color: colors.muted }]}>{phone}</Text> : null}
        </View>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="ویرایش پروفایل"
          onPress={onEdit}
          style={[styles.editButton, { backgroundColor: colors.primarySoft }]}
        >
          <Ionicons name="create-outline" size={20} color={colors.primary} />
        </Pressable>
      </View>
    </AnimatedCard>
  );
}

function SignedOutCard() {
  const { colors } = useTheme();
  const router = useRouter();
  return (
    <AnimatedCard style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }, legacyStyles.shadow]}>
      <Text style={[styles.name, { color: colors.text }]}>برای مشاهده پروفایل وارد شوید</Text>
      <Text style={[styles.phone, { color: colors.muted }]}>اطلاعات حساب و سفارشها پس از ورود نمایش داده میشود.</Text>
      <PrimaryGradientButton accessibilityRole="button" onPress={() => router.push('/auth/sign-in')} style={styles.signInButton}>
        <Text style={styles.signInText}>ورود به حساب</Text>
      </PrimaryGradientButton>
    </AnimatedCard>
  );
}

function MenuSection({ title, children }: { title: string; children: React.ReactNode }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.section, { backgroundColor: colors.surface, borderColor: colors.border }, legacyStyles.shadow]}>
      <Text style={[styles.sectionTitle, { color: colors.muted }]}>{title}</Text>
      {children}
    </View>
  );
}

export function ProfileMenuRow({ item, user, onPress }: { item: ProfileMenuItem; user: User | null; onPress: () => void }) {
  const { colors } = useTheme();
  const { title, subtitle } = menuItemTexts(item, user);
  return (
    <Pressable accessibilityRole="button" accessibilityLabel={title} onPress={onPress} style={styles.row}>
      <PrimaryGradientView style={styles.rowIcon}>
        <Ionicons name={item.icon} size={19} color={colors.onPrimary} />
      </PrimaryGradientView>
      <View style={styles.rowTexts}>
        <Text style={[styles.rowTitle, { color: colors.text }]}>{title}</Text>
        <Text style={[styles.rowSubtitle, { color: colors.muted }]}>{subtitle}</Text>
      </View>
      <Ionicons name="chevron-back-outline" size={18} color={colors.muted} />
    </Pressable>
  );
}

function Footer() {
  const { colors } = useTheme();
  return <Text style={[styles.footer, { color: colors.muted }]}>کوروان · نسخه ۱.۰</Text>;
}

const rtlText = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 10, padding: 16, gap: 8 },
  cardRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12 },
  avatar: { width: 58, height: 58, borderRadius: 20, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  initial: { fontFamily: fonts.bold, fontSize: 25, color: ON_GRADIENT_DARK },
  identity: { flex: 1, gap: 2 },
  name: { fontFamily: fonts.bold, fontSize: 18, ...rtlText },
  phone: { fontFamily: fonts.regular, fontSize: 12, ...rtlText },
  editButton: { width: 40, height: 40, borderRadius: 13, alignItems: 'center', justifyContent: 'center' },
  signInButton: { minHeight: 44, borderRadius: 13, alignItems: 'center', justifyContent: 'center', marginTop: 8 },
  signInText: { fontFamily: fonts.bold, fontSize: 14, color: ON_GRADIENT_DARK },
  section: { borderWidth: 1, borderRadius: 16, padding: 12, gap: 4 },
  sectionTitle: { fontFamily: fonts.bold, fontSize: 13, ...rtlText, paddingHorizontal: 4 },
  row: { minHeight: 68, flexDirection: 'row-reverse', alignItems: 'center', gap: 12, paddingHorizontal: 4 },
  rowIcon: { width: 38, height: 38, borderRadius: 13, alignItems: 'center', justifyContent: 'center' },
  rowTexts: { flex: 1, gap: 2 },
  rowTitle: { fontFamily: fonts.bold, fontSize: 13, ...rtlText },
  rowSubtitle: { fontFamily: fonts.regular, fontSize: 11, ...rtlText },
  footer: { fontFamily: fonts.regular, fontSize: 10, textAlign: 'center' },
});
