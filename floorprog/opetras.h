// opetras.h - the hand-over of the floor mode to the calculation steps and
// the suite's other programs.
//
// TRABEX never runs a step itself: it saves the job, leaves the launcher's
// files (spawner.ini keys P, R and F, the parameter file programa.cfg, see
// param.h) naming the step program and itself as the return program,
// leaves the pass-over record next.tmp when the launcher started it, and
// ends with exit code 0.  The launcher runs the step and then TRABEX again.
//
//   ope_entregado   0 no hand-over; 1 to the calculation driver; 2 to the
//                   pre-processor, the post-processor or the slab programs;
//                   3 to a program given the job file (foundations)
//
// Departures, each a fault mended:
//   - the hand-over files were written value by value, a value that did not
//     fit its field cut (so that a cut path could name another job) or
//     silently left out; here every path and parameter of programa.cfg,
//     every value of spawner.ini (under PAR_MAXBUFF) and the job name of
//     next.tmp (its argument field) is checked before anything is written,
//     and one that does not fit refuses the hand-over with a message;
//   - a file that could not be written still ended the program with code 0
//     and half a hand-over; here every file is read back, a failure is
//     shown, what was written of the hand-over is withdrawn (programa.cfg
//     deleted, the launcher's P put back to "?") and the program stays in
//     the floor mode; programa.cfg, whose crash-safe replacement ends the
//     program when it fails, is first tested (its name not a folder, its
//     folder taking a new file) before anything is written;
//   - the foundations command on a job not calculated asserted that the
//     job's "CIM" file exists and handed over all the same; here a missing
//     file is said and the program stays.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct planta_uni_t;

#define OPE_TRABEX "\\usr\\velk\\win32\\trabex.exe"
#define OPE_DRUMEL "\\usr\\velk\\win32\\drumel.exe"
#define OPE_TAKRA "\\usr\\velk\\win32\\takra.exe"
#define OPE_KIRVO "\\usr\\velk\\win32\\kirvo.exe"
#define OPE_VESTRIN "\\usr\\velk\\win32\\vestrin.exe"
#define OPE_FOSKEL "\\usr\\velk\\win32\\foskel.exe"
#define OPE_GRUNDEL "\\usr\\velk\\win32\\grundel.exe"
#define OPE_OBRA_Q8E "\\USR\\VELK\\Q8W\\DATOS/%s.Q8E"

#define OPE_SIN_Q8W "Para calcular es necesario entrar desde Q8W"
#define OPE_SIN_Q8W_CIMENTACION "Para CIMENTACIONES es necesario entrar desde Q8W"

extern int16_t ope_entregado;

// The files of one hand-over: the program, its parameters (at most NPARAMS)
// and whether the launcher gets the launch word (F).  Checks everything,
// then writes spawner.ini P and R, programa.cfg, F and next.tmp in that
// order and reads them back; CIERTO when the hand-over is complete (the
// indicator then holds indicador).  FALSO, with the failure shown and
// nothing of the hand-over left, otherwise.
BOOL ope_escribe_traspaso(const char *programa, int num, const char *const *parametros, BOOL conF,
                          int16_t indicador);

// The current floor saved (only if changed, verified) and the other changed
// groups saved (asked about with preguntar); FALSO, with the box mensaje,
// when the floor did not pass.
BOOL ope_graba_antes_de_entregar(struct planta_uni_t *planta, const char *mensaje, BOOL preguntar);

// The hand-overs: each saves what it must and ends the program with exit
// code 0 when its files are complete; otherwise it answers -1 and the
// program stays in the floor mode.
int16_t ope_entrega_a_calculo(struct planta_uni_t *planta);
int16_t ope_entrega_a_preproceso(struct planta_uni_t *planta, int16_t tipo);
int16_t ope_pasa_a_posproceso(struct planta_uni_t *planta, BOOL posP);
int16_t ope_pasa_a_losas(int16_t tipoPrograma, struct planta_uni_t *planta);
int16_t ope_pasa_a_programa(const char *programa, struct planta_uni_t *planta, int16_t opcion);

// The job file named to a program of the generic hand-over: the path of
// the last-job record when the launcher started the program, else
// OPE_OBRA_Q8E with the job name.  FALSO when it does not fit tam.
BOOL ope_fichero_obra(char *ruta, size_t tam);

#define OPE_CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"

// The foundations command (set A menu 1 row 19).
int ope_cimentacion(char tecla, int opcion, void *planta);

// Tests: the exit replaced (NULL: pln_fin_destruir_y_salir), the indicator cleared.
typedef void (*ope_salida_t)(int16_t codigo);
void ope_pon_salida(ope_salida_t salida);
// Tests: the error boxes (pregunta FALSO) and questions of the hand-over
// replaced (NULL: the boxes); a question answers CIERTO for yes.
typedef BOOL (*ope_caja_t)(const char *texto, BOOL pregunta);
void ope_pon_caja(ope_caja_t caja);
// The hand-over's boxes (the replaced ones in tests): an error, or a
// question answered CIERTO for yes; catalog numbers expanded.
BOOL ope_caja(const char *texto, BOOL pregunta);
void ope_reinicia_traspaso(void);
