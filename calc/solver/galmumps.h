// galmumps.h - the static solver's distributed path (gmu_): the assembled
// system factorised and solved by MUMPS over MPI ranks, for the models too
// large for one machine's factorisation.
//
// GALEND runs as a plain process; on this path it writes the assembled
// system to a work file of its own, starts
//     mpirun -np <procesos> [--hostfile <hostfile>] <its own executable>
//            --gmu-trabajo <work file>
// and takes that run's exit code as its own.  In the run, rank 0 alone
// reads the work file and writes the solution file beside it; MUMPS hands
// the other ranks their share of the matrix and of the factor over MPI, so
// no folder is shared between machines but rank 0's (the first slot of the
// hostfile: the machine that starts GALEND).
//
// MUMPS: symmetric positive definite mode (SYM = 1), the matrix centralised
// on rank 0 (upper triangle, 1-based), METIS ordering (computed on rank 0
// and given to MUMPS, whose distribution build may lack METIS; MUMPS's own
// choice when METIS refuses; the one used is reported), out-of-core when the
// caller asks (the factor's files in TMPDIR or /tmp of each rank), every
// right-hand side in one solve.
//
// Work file (our own, transient, this machine's byte order):
//   "GMU1", u32 n, u16 F, u8 out-of-core, u8 0, u64 nnz,
//   i64 colptr[n + 1], i64 row[nnz] (0-based, row <= column), f64 x[nnz],
//   f64 b[n * F] (column-major)
// Solution file (<work file>.sol): "GMS1", i32 INFOG(1), i32 INFOG(2),
//   i32 ordering used (INFOG(7)), i32 ranks, u32 text length, the text,
//   then f64 x[n * F] when the run solved (nothing when it did not).
//
// Failures never hang the caller: a rank that cannot go on tells the
// others before MUMPS is entered (MUMPS's own errors are known to every
// rank), mpirun ends the run when a rank dies, and the child run has a
// time limit when the caller sets one (it is then killed with its process
// group).  Every failure answers FALSO with its reason (the MUMPS code
// INFOG(1), INFOG(2), or mpirun's exit code), and no solution is handed on.
//
// Mended on purpose: MUMPS's positive definite mode lets a negative pivot
// through as a value, so the worker refuses a factor with one (INFOG(12))
// as -10 rather than hand on the solution of an indefinite stiffness.  The
// settings reach mpirun as separate arguments, never through a shell.
//
// A build without MUMPS (option VELK_MUMPS off, or MUMPS or MPI not found)
// keeps these entry points: gmu_construido answers FALSO and gmu_resuelve
// refuses with "not built".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

#define GMU_ARGUMENTO "--gmu-trabajo"

// The upper triangle of the system in compressed columns, 0-based, with F
// right-hand sides, column-major.
typedef struct {
    uint32_t n;
    uint16_t F;
    std::vector<int64_t> colptr;   // n + 1
    std::vector<int64_t> fila;     // nnz, each row <= its column
    std::vector<double> valor;     // nnz
    std::vector<double> b;         // n * F
} gmu_sistema_t;

typedef struct {
    int procesos;               // ranks (-np), at least 1
    std::string hostfile;       // Open MPI hostfile, or empty: this machine
    BOOL fuera_de_nucleo;       // the factor kept on disk
    int limite_segundos;        // the child run's limit; 0: none
    std::string lanzador;       // mpirun, or empty: the one found (gmu_lanzador)
    std::string ejecutable;     // the worker, or empty: this program
} gmu_opciones_t;

// What the run reports.
typedef struct {
    int infog1, infog2;         // MUMPS's codes
    int ordenacion;             // INFOG(7): the ordering used
    int rangos;                 // ranks of the run
    int codigo_salida;          // mpirun's exit code (128 + signal, -1 not started)
    double segundos;
} gmu_info_t;

// Whether this build has the distributed path.
BOOL gmu_construido(void);
// The mpirun this build starts ("" when none can be found).
std::string gmu_lanzador(void);
// Whether the path can run here: built and an mpirun found; FALSO with
// the reason ("no esta construido" / "no esta configurado: ...").
BOOL gmu_disponible(const gmu_opciones_t *op, std::string *motivo);
// The name of a MUMPS ordering code (INFOG(7)).
const char *gmu_nombre_ordenacion(int codigo);

// Solves s over MPI ranks: the F solutions into *x (n * F, column-major);
// FALSO with the reason in *error, *x then empty.
BOOL gmu_resuelve(const gmu_opciones_t *op, const gmu_sistema_t *s, std::vector<double> *x, gmu_info_t *info,
                  std::string *error);

// The worker's side, for the program's main: whether argv asks for it, and
// the run itself (every rank calls it; answers the process's exit code, 0
// done, 4 failed).
BOOL gmu_es_trabajo(int argc, char **argv);
int gmu_trabajo(int argc, char **argv);

// The files, for the worker and the tests.
BOOL gmu_graba_sistema(const char *ruta, const gmu_sistema_t *s, BOOL fuera_de_nucleo, std::string *error);
BOOL gmu_lee_sistema(const char *ruta, gmu_sistema_t *s, BOOL *fuera_de_nucleo, std::string *error);
