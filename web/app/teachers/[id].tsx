import { useLocalSearchParams } from 'expo-router';

import { TeacherProfileScreen } from '@/screens/teachers/TeacherProfileScreen';

export default function TeacherProfileScreenRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  return <TeacherProfileScreen id={(Array.isArray(id) ? id[0] : id) || undefined} />;
}
