import { Link } from 'expo-router';
import { StyleSheet, Text } from 'react-native';
import { Screen } from '@/components/Screen';

export default function NotFoundScreen() {
  return (
    <Screen edges={['bottom']}>
      <Text style={styles.title}>صفحه پیدا نشد</Text>
      <Link href="/">بازگشت به خانه</Link>
    </Screen>
  );
}

const styles = StyleSheet.create({
  title: { fontSize: 24, textAlign: 'right', marginBottom: 16 },
});
