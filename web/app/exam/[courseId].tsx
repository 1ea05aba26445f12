import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ExamScreenRoute() {
  return <PlaceholderScreen name="ExamScreen" />;
}
