import type { ComponentProps } from 'react';
import type { Ionicons } from '@/components/icons';
import { imageAsset, type ImageAssetRecord } from './imageAsset';
import { foreignMediaAddress } from './mediaHost';

export type { ImageAssetRecord } from './imageAsset';

type IoniconName = ComponentProps<typeof Ionicons>['name'];

export type ForeignBanner = { id: string; image: ImageAssetRecord; eyebrow: string; title: string; subtitle: string };

export type ForeignCategory = { id: string; name: string; icon: IoniconName };

export type ForeignLesson = { id: string; title: string; duration: string };

export type ForeignCourseSection = { id: string; title: string; sessions: readonly ForeignLesson[] };

export type ForeignCourse = {
  id: string;
  title: string;
  category: string;
  level: string;
  duration: string;
  summary: string;
  description: string;
  outcomes: readonly string[];
  sections: readonly ForeignCourseSection[];
  image: ImageAssetRecord;
};

/** The members' order is the order in which the lesson page offers them. */
export type ForeignLessonResources = {
  video?: string | ImageAssetRecord;
  pdf?: string | ImageAssetRecord;
  image?: string | ImageAssetRecord;
  audio?: string | ImageAssetRecord;
};

export type ForeignBlogArticle = {
  id: string;
  category: string;
  title: string;
  shortDescription: string;
  content: string;
  readingTime: number;
  publishedLabel: string;
  image: ImageAssetRecord;
};

// Sizes are the files' own; the generator script (scripts/make-foreign-images.sh) makes them.
const IMAGES = {
  carDiagnostics: imageAsset(require('@/assets/foreign/banners/car-diagnostics.webp'), 2048, 1117),
  workshopRepair: imageAsset(require('@/assets/foreign/banners/workshop-repair.webp'), 1536, 1029),
  ecuRepairCloning: imageAsset(require('@/assets/foreign/banners/ecu-repair-cloning.jpg'), 1200, 800),
  electricalFoundationsCover: imageAsset(require('@/assets/foreign/courses/electrical-foundations-cover.jpg'), 720, 404),
  ecuDiagnosticsCover: imageAsset(require('@/assets/foreign/courses/ecu-diagnostics-cover.jpg'), 1280, 720),
  multiplexNetworksCover: imageAsset(require('@/assets/foreign/courses/multiplex-networks-cover.jpg'), 1280, 720),
  blogArticle: imageAsset(require('@/assets/images/ecu diagnostics, first steps, workshop.png'), 1254, 1254),
} as const;

export const FOREIGN_BANNERS: readonly ForeignBanner[] = [
  {
    id: 'diagnostics',
    image: IMAGES.carDiagnostics,
    eyebrow: 'QUORVANE LEARNING',
    title: 'Build real automotive diagnostic skills',
    subtitle: 'Practical lessons for electrical systems, ECU work, and fault finding.',
  },
  {
    id: 'workshop',
    image: IMAGES.workshopRepair,
    eyebrow: 'WORKSHOP-READY TRAINING',
    title: 'Understand the car before replacing parts',
    subtitle: 'Follow a clear path from symptoms to reliable repairs.',
  },
  {
    id: 'ecu',
    image: IMAGES.ecuRepairCloning,
    eyebrow: 'ECU SPECIALIZATION',
    title: 'Go deeper into modern vehicle electronics',
    subtitle: 'Learn the systems and test methods used by professional technicians.',
  },
];

export const FOREIGN_CATEGORIES: readonly ForeignCategory[] = [
  { id: 'electrical', name: 'Automotive Electrical Systems', icon: 'flash-outline' },
  { id: 'ecu', name: 'ECU Repair and Programming', icon: 'hardware-chip-outline' },
  { id: 'diagnostics', name: 'Car Diagnostics', icon: 'scan-outline' },
  { id: 'multiplex', name: 'Multiplex and Network Systems', icon: 'git-network-outline' },
];

export const FOREIGN_COURSES: readonly ForeignCourse[] = [
  {
    id: 'electrical-foundations',
    title: 'Automotive Electrical Foundations',
    category: 'Automotive Electrical Systems',
    level: 'Beginner',
    duration: '1 lesson',
    summary:
      'Build a reliable foundation in voltage, current, circuits, and the measurements used in an automotive workshop.',
    description:
      'This course introduces the electrical habits every technician needs before diagnosing a vehicle. You will learn how to read a simple circuit, choose a safe test point, and use a multimeter without confusing a power problem with a component problem.',
    outcomes: [
      'Measure voltage, resistance, and continuity safely',
      'Read basic automotive wiring paths',
      'Use voltage-drop testing to find poor connections',
    ],
    sections: [
      {
        id: 'electrical-basics',
        title: 'Electrical fundamentals',
        sessions: [{ id: 'step-001', title: 'Step 001', duration: '18 min' }],
      },
    ],
    image: IMAGES.electricalFoundationsCover,
  },
  {
    id: 'ecu-diagnostics',
    title: 'ECU Diagnostics and Repair',
    category: 'ECU Repair and Programming',
    level: 'Intermediate',
    duration: '2 lessons',
    summary: 'Learn a repeatable process for checking ECU power, grounds, inputs, outputs, and sensor signals.',
    description:
      'ECU faults are easier to solve when the diagnosis follows the circuit instead of guessing from a fault code. This course connects wiring checks, live data, and signal testing into a practical workflow for engine-control systems.',
    outcomes: [
      'Verify ECU power, ground, and reference circuits',
      'Separate sensor faults from wiring faults',
      'Use live data to confirm a diagnosis',
    ],
    sections: [
      {
        id: 'prerequisite',
        title: 'Prerequisite',
        sessions: [
          { id: 'diagnostic-software-from-bosch', title: 'Diagnostic software from Bosch', duration: 'PDF & image' },
        ],
      },
      {
        id: 'main-course',
        title: 'Main Course',
        sessions: [{ id: 'beginner-01', title: 'Beginner 01', duration: 'Video lesson' }],
      },
    ],
    image: IMAGES.ecuDiagnosticsCover,
  },
  {
    id: 'multiplex-networks',
    title: 'Multiplex and Network Systems',
    category: 'Multiplex and Network Systems',
    level: 'Intermediate',
    duration: '1 lesson',
    summary:
      'Understand BIC interconnection units, computer links, multiplexing, and practical CAN bus diagnostics.',
    description:
      'This course explains how BIC interconnection units distribute electricity and electronically manage vehicle functions, including the distinct roles of passenger-compartment and engine units. It explores how vehicle computers share information over a multiplexed CAN network, why configuration and terminating resistors matter, and how to inspect network resistance, voltage, and shorts with diagnostic tools and a multimeter.',
    outcomes: [
      'Explain the electrical-distribution and electronic-management roles of BIC units',
      'Describe how vehicle computers exchange information over CAN-H and CAN-L',
      'Understand CAN bus termination, resistance, voltage, and short-to-ground checks',
    ],
    sections: [
      {
        id: 'multiplex-systems',
        title: 'Multiplex Systems',
        sessions: [
          {
            id: 'multiplex-systems-explained',
            title: 'BIC Interconnection Units, Computer Links, and Multiplexing',
            duration: '10 min',
          },
        ],
      },
    ],
    image: IMAGES.multiplexNetworksCover,
  },
];

export const FOREIGN_SESSION_RESOURCE_ASSETS: Readonly<Record<string, ForeignLessonResources>> = {
  'electrical-foundations__step-001': {
    video: foreignMediaAddress('electrical-foundations', 'step-001-video-lesson.mp4'),
    pdf: foreignMediaAddress('electrical-foundations', 'Basics%20of%20Automotive%20Electrical%20Circuits.pdf'),
  },
  'ecu-diagnostics__diagnostic-software-from-bosch': {
    image: foreignMediaAddress('ecu-diagnostics', 'Capture.JPG'),
    pdf: foreignMediaAddress('ecu-diagnostics', 'esitronic_diagnostic_solutions_brochure_en.pdf'),
  },
  'ecu-diagnostics__beginner-01': {
    video: foreignMediaAddress('ecu-diagnostics', 'beginner-01-video-lesson.mp4'),
  },
  'multiplex-networks__multiplex-systems-explained': {
    audio: foreignMediaAddress('multiplex-networks', 'multiplex-systems-explained-audio.mp3'),
  },
};

export const FOREIGN_BLOG: ForeignBlogArticle = {
  id: 'first-steps-ecu-diagnostics',
  category: 'Automotive Diagnostics',
  title: 'A practical first step for diagnosing ECU faults',
  shortDescription:
    'A disciplined diagnostic process helps you find the real cause of an ECU symptom before replacing an expensive part.',
  content: [
    'When an ECU-related fault appears, the fastest repair is rarely the first part that looks suspicious. Start by recording the symptom, checking battery voltage and grounds, and reading the available diagnostic codes. Then confirm the relevant power, ground, and communication circuits with a meter or oscilloscope.',
    'A good technician changes one variable at a time and verifies the result after every test. This approach prevents unnecessary part replacement and creates a repair record that can be trusted later. With practice, the same sequence works across engine management, multiplex networks, and many body-control systems.',
  ].join('\n\n'),
  readingTime: 5,
  publishedLabel: 'October 13, 2026',
  image: IMAGES.blogArticle,
};

/** The address of a lesson: course id, two underscores, lesson id. */
export function lessonAddress(courseId: string, lessonId: string): string {
  return `${courseId}__${lessonId}`;
}
