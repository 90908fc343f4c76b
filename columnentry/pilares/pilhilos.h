// pilhilos.h - the columns of a job worked on over the cores, handed on in
// their order: the listing's tables, whose every span runs the section
// check of its stored bars, compute each column's figures on worker
// threads and write the column's rows on the calling thread, column after
// column, so that the text does not depend on the number of threads.
//
// The number of threads is the column design's (dimenpil_num_hilos); a job
// whose columns are not independent (dimenpil_columnas_independientes: a
// steel span, the base-plate services), a job of one column, one thread,
// or a job whose files cannot be opened once a worker runs everything on
// the calling thread: calcula then entrega, column after column.  Each
// worker opens its own handles on the job's forces (EHP) and worst-case
// (EPP) files; the failed checks and warnings of a column's calcula are
// held (veassert.h) and shown by the calling thread just before its
// entrega, which runs under the message lock (the catalogs are read by one
// thread at a time).  A worker keeps at most a few columns ahead of the
// calling thread, so that the figures held wait for their rows briefly.
#pragma once

#include <cstdio>

#include "obra.h"

// Column i's work on a thread (its own handles, NULL when the job has no
// such file); datos is the caller's.
typedef void (*pilhilos_calcula_t)(obra_t *obra, uint16_t i, FILE *fEsf, FILE *fEnv, void *datos);
// Column i handed on, on the calling thread, in column order.
typedef void (*pilhilos_entrega_t)(obra_t *obra, uint16_t i, void *datos);

// Every column of the job; fEsf and fEnv are the caller's handles, the
// ones the run on the calling thread uses; en_hilos FALSO keeps the run on
// the calling thread (a calcula that reaches code not known to be safe on
// several threads, a service registered from outside, say).
void pilhilos_por_pilares(obra_t *obra, FILE *fEsf, FILE *fEnv, BOOL en_hilos, pilhilos_calcula_t calcula,
                          pilhilos_entrega_t entrega, void *datos);
