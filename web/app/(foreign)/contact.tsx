import { CourseRequestScreen } from '@/screens/foreign/CourseRequestScreen';

export default CourseRequestScreen;
