// planos.h - the numbers the plans environment shares with every program
// that asks it for plans: the plan kinds of a plan entry, the program kinds
// of a callback table and the composition modes of a plans run.
//
// One definition for the whole suite: the floor program, the column entry
// and the frame views take these from here.  Plan kinds are stored in the
// job's plan-type lists (a 32-bit number, 0 to NUM_TIPOS_PLANO - 1) and key
// every table of the environment kept by plan kind; program kinds 1 to 14
// name the caller of a plans entry and the rules of its callback table
// (fncplano.h); the group selection kinds of the beam-sheet plans.  Header
// only.
#pragma once

/* ---------------------------------------------------------------- plan kinds */

#define DESPIECE_PILARES 0      // column details
#define PLANO_PLANTA 1          // floor plans
#define PLANO_VIGAS 2           // beam elevations
#define PL_CIMENTACION 3        // foundation plan
#define PLANO_REPLANTEO 4       // setting-out plans
#define PLANO_PORTICOS_3D 5     // 3D steel frames
#define CUADRO_PILARES 6        // column schedule
#define CARGAS_CIMENTACION 7    // foundation loads
#define CONDUCTOS_3D 8          // ducts in 3D
#define CONDUCTOS_PLANTA 9      // ducts on floor plans
#define PL_LOSAS_APOYADAS 10    // supported slabs
#define PL_MUROS_SOTANO 11      // basement walls
#define PLANO_MELDRA 12         // supply installations
#define PLANO_MENSULAS 13       // corbels
#define PLANO_STELMOX 14        // beams of the sibling beam program
#define PLANO_ESCALERAS 15      // stairs
#define PLANO_TESTS 16          // tests program
#define PLANO_PUNZO 17          // punching
#define PLANO_ENVOL_VIGAS 18    // beam-envelope sheets
#define PLANO_ETIQ_VIGAS 19     // beam-label sheets
#define PLANO_ALZADO_MUROS 20   // wall elevations
#define PLANO_MELDRA_LONGIT 21  // longitudinal profiles of installations
#define PLANO_CARGAS 22         // floor loads
#define NUM_TIPOS_PLANO 23

/* ---------------------------------------------------------------- program kinds */

#define PRG_PLORIX 1               // steel-structure 3D program
#define PRG_GRUNDEL 2              // foundation program
#define PRG_TRABEX 3               // the main program
#define PRG_BOLTRA 4               // supported-slab program
#define PRG_KRAVEN 5               // basement-wall program
#define PRG_MELDRA 6               // installations program
#define PRG_FARSEL 7               // corbel program
#define PRG_STELMOX 8              // sibling beam program
#define PRG_TORVIK 9               // stair program
#define PRG_TESTS 10               // tests program
#define PRG_DELVIN 11              // punching program
#define PRG_TRABEX_ENVOLVENTES 12  // beam envelopes of the main program
#define PRG_TRABEX_ETIQUETAS 13    // beam labels of the main program
#define PRG_TRABEX_PLANTAS 14      // floor mode of the main program
#define PRG_PRIMERO PRG_PLORIX
#define PRG_ULTIMO PRG_TRABEX_PLANTAS

/* ---------------------------------------------------------------- composition modes */

#define BATCH_NO 0         // interactive
#define BATCH_COMPONER 1   // compose without dialog
#define BATCH_IMPRIMIR 2   // print

/* ---------------------------------------------------------------- group selections */

// How the frames of a group are chosen in a beam-sheet plan.
#define SEL_GRUPO_TODOS 0     // every frame
#define SEL_GRUPO_NINGUNO 1   // none
#define SEL_GRUPO_VARIOS 2    // the frames listed
