import { useLocalSearchParams } from 'expo-router';

import { CoursesScreen } from '@/screens/courses/CoursesScreen';

export default function CoursesRoute() {
  const { category } = useLocalSearchParams<{ category?: string | string[] }>();
  const categoryParam = Array.isArray(category) ? category[0] : category;
  return <CoursesScreen categoryParam={categoryParam || undefined} />;
}
