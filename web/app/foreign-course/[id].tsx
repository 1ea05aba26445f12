import { useLocalSearchParams } from 'expo-router';
import { ForeignCourseScreen } from '@/screens/foreign/ForeignCourseScreen';
import { firstParam } from '@/screens/foreign/foreignRules';

export default function ForeignCourseRoute() {
  const { id } = useLocalSearchParams<{ id: string | string[] }>();
  return <ForeignCourseScreen id={firstParam(id)} />;
}
