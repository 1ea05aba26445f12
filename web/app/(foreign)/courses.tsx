import { ForeignCoursesScreen } from '@/screens/foreign/ForeignCoursesScreen';

export default ForeignCoursesScreen;
