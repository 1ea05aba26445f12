import { MyCoursesScreen } from '@/screens/learning/MyCoursesScreen';

export default function MyCoursesScreenRoute() {
  return <MyCoursesScreen />;
}
