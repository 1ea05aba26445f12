import { useLocalSearchParams } from 'expo-router';
import { ForeignSessionScreen } from '@/screens/foreign/ForeignSessionScreen';
import { firstParam } from '@/screens/foreign/foreignRules';

export default function ForeignSessionRoute() {
  const { id } = useLocalSearchParams<{ id: string | string[] }>();
  return <ForeignSessionScreen id={firstParam(id)} />;
}
