import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import * as ImagePicker from 'expo-image-picker';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { Screen } from '@/components/Screen';
import { useTheme } from '@/theme';
import { RequestFormField } from './RequestFormField';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';

type Photo = { uri: string; name: string };

const EMPTY_FORM = { name: '', email: '', course: '', details: '' };
// 92 below the content, the body's gap and the page's padding included.
const ROOM = 92 - 32;

/** One picked image with its name, or null for a cancelled pick. */
export async function pickCarPartPhoto(): Promise<Photo | null> {
  const result = await ImagePicker.launchImageLibraryAsync({
    mediaTypes: ['images'],
    allowsMultipleSelection: false,
    quality: 1,
  });
  const asset = result.canceled ? undefined : result.assets?.[0];
  if (!asset?.uri) return null;
  return { uri: asset.uri, name: asset.fileName || 'car-part.jpg' };
}

// Nothing here is validated, sent or stored: the form only acknowledges the request.
export function CourseRequestScreen() {
  const { colors } = useTheme();
  const [form, setForm] = useState(EMPTY_FORM);
  const [photo, setPhoto] = useState<Photo | null>(null);
  const [received, setReceived] = useState(false);
  const field = (key: keyof typeof EMPTY_FORM) => (text: string) => setForm((current) => ({ ...current, [key]: text }));

  const choosePhoto = () => {
    pickCarPartPhoto()
      .then((picked) => {
        if (picked) setPhoto(picked);
      })
      .catch(() => {});
  };

  if (received) {
    return (
      <Screen bottomRoom={ROOM}>
        <View style={[styles.receivedCard, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          <View style={[styles.receivedIcon, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="checkmark" size={32} color={colors.primaryDark} />
          </View>
          <Text style={[styles.receivedTitle, { color: colors.text }]}>Request received</Text>
          <Text style={[styles.receivedText, { color: colors.muted }]}>
            Thank you. Our learning team will review your request and use it to plan future automotive courses.
          </Text>
          <Pressable
            accessibilityRole="button"
            onPress={() => setReceived(false)}
            style={[styles.againButton, { borderColor: colors.border, backgroundColor: colors.surfaceSoft }]}
          >
            <Text style={[styles.againText, { color: colors.text }]}>Send another request</Text>
          </Pressable>
        </View>
      </Screen>
    );
  }

  return (
    <Screen keepFocusedInputVisible bottomRoom={ROOM}>
      <View style={styles.heading}>
        <View style={[styles.headingIcon, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name="mail-outline" size={24} color={FOREIGN_ACCENT} />
        </View>
        <Text style={[foreignText.bold, styles.title, { color: colors.text }]}>Request a course</Text>
        <Text style={[foreignText.regular, styles.lead, { color: colors.muted }]}>
          Tell us what you want to learn about automotive repair.
        </Text>
      </View>

      <View style={[styles.card, { borderColor: colors.border, backgroundColor: colors.surface }]}>
        <RequestFormField label="Your name" value={form.name} onChangeText={field('name')} placeholder="Full name" colors={colors} />
        <RequestFormField
          label="Email address"
          value={form.email}
          onChangeText={field('email')}
          placeholder="you@example.com"
          keyboardType="email-address"
          colors={colors}
        />
        <RequestFormField
          label="Course you want to learn"
          value={form.course}
          onChangeText={field('course')}
          placeholder="For example: ABS diagnostics"
          colors={colors}
        />
        <RequestFormField
          label="What should the course cover?"
          value={form.details}
          onChangeText={field('details')}
          placeholder="Describe the system, fault, or skill you want to understand."
          multiline
          colors={colors}
        />

        <View>
          <Text style={[foreignText.bold, styles.label, { color: colors.text }]}>Photo of the car part (optional)</Text>
          <Pressable
            accessibilityRole="button"
            accessibilityLabel="Add a photo"
            onPress={choosePhoto}
            style={[styles.picker, { borderColor: colors.border, backgroundColor: colors.surfaceSoft }]}
          >
            {photo ? (
              <Image accessibilityLabel="" source={{ uri: photo.uri }} contentFit="cover" style={styles.photo} />
            ) : (
              <View style={styles.pickerEmpty}>
                <View style={[styles.pickerIcon, { backgroundColor: colors.primarySoft }]}>
                  <Ionicons name="image-outline" size={25} color={FOREIGN_ACCENT} />
                </View>
                <Text style={[styles.pickerTitle, { color: colors.text }]}>Add a photo</Text>
                <Text style={[styles.pickerHint, { color: colors.muted }]}>Show us the part you want to study</Text>
              </View>
            )}
          </Pressable>
          {photo ? (
            <Text numberOfLines={1} style={[foreignText.regular, styles.fileName, { color: colors.muted }]}>
              {photo.name}
            </Text>
          ) : null}
        </View>

        <Pressable
          accessibilityRole="button"
          onPress={() => setReceived(true)}
          style={({ pressed }) => [styles.send, { backgroundColor: colors.primary }, pressed && styles.pressed]}
        >
          <Text style={[foreignText.bold, styles.sendText]}>Send course request</Text>
          <Ionicons name="arrow-forward" size={18} color={ON_ACCENT} />
        </Pressable>
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  heading: { alignItems: 'flex-start', gap: 7 },
  headingIcon: { width: 48, height: 48, borderRadius: 15, alignItems: 'center', justifyContent: 'center' },
  title: { fontSize: 27 },
  lead: { fontSize: 12, lineHeight: 19 },
  card: { borderRadius: 20, borderWidth: 1, padding: 16, gap: 15 },
  label: { fontSize: 12 },
  picker: {
    marginTop: 7,
    minHeight: 155,
    borderRadius: 15,
    borderWidth: 1,
    borderStyle: 'dashed',
    overflow: 'hidden',
    justifyContent: 'center',
  },
  pickerEmpty: { alignItems: 'center', gap: 6, padding: 12 },
  pickerIcon: { width: 46, height: 46, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  pickerTitle: { fontSize: 12, fontWeight: '700' },
  pickerHint: { fontSize: 10 },
  photo: { width: '100%', height: 190 },
  fileName: { fontSize: 10, marginTop: 6 },
  send: {
    marginTop: 3,
    minHeight: 52,
    borderRadius: 14,
    paddingHorizontal: 17,
    flexDirection: 'row',
    alignItems: 'center',
    justifyContent: 'center',
    gap: 8,
  },
  pressed: { opacity: 0.82, transform: [{ scale: 0.99 }] },
  sendText: { fontSize: 13, color: ON_ACCENT },
  receivedCard: {
    marginTop: 30,
    borderRadius: 22,
    borderWidth: 1,
    padding: 24,
    alignItems: 'center',
    gap: 11,
  },
  receivedIcon: { width: 66, height: 66, borderRadius: 22, alignItems: 'center', justifyContent: 'center' },
  receivedTitle: { fontSize: 22, fontWeight: '700' },
  receivedText: { fontSize: 12, lineHeight: 21, textAlign: 'center' },
  againButton: {
    marginTop: 8,
    minHeight: 46,
    borderRadius: 13,
    borderWidth: 1,
    paddingHorizontal: 18,
    alignItems: 'center',
    justifyContent: 'center',
  },
  againText: { fontSize: 11, fontWeight: '700' },
});
