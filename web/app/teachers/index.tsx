import { TeachersScreen } from '@/screens/teachers/TeachersScreen';

export default function TeachersScreenRoute() {
  return <TeachersScreen />;
}
