// paso_prueba - a calculation step that only runs the step frame, so that
// the frame's start, hand-over, job, output set and ends can be tried from
// outside as the pipeline driver sees a step:
//
//     VELK_RAIZ=<drive> paso_prueba [JOB] [orders...]
//     VELK_RAIZ=<drive> paso_prueba velklanza 2        orders from programa.cfg
//
// It reads the job (the argument, else the last job), then carries out its
// orders in turn:
//   /FIN:n      ends with exit code n
//   /SALIDAS    writes the job's EHP and EPP anew ("nuevo") as one output set
//               under temporary names, without committing it
//   /CONFIRMA   commits the output set
//   /FALLA      fails the step (exit code 4)
//   /ESTRICTO   a failed check of the element library on element 7
// and ends with 0 when none ended it before.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "frestric.h"
#include "obra.h"
#include "obrapath.h"
#include "paso.h"
#include "salpaso.h"
#include "velkdir.h"
#include "velkstr.h"

#define MODULO_FUENTE "paso_prueba (PASO)"

static const paso_programa_t s_programa = {"paso_prueba", 0};

static void escribe(const char *ruta, const char *texto)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) paso_fracasa(paso_actual(), "No se puede escribir %s", ruta);
    fputs(texto, f);
    fclose(f);
}

static int orden(paso_t *paso, const char *o)
{
    if (strncmp(o, "/FIN:", 5) == 0) return atoi(o + 5);
    if (strcmp(o, "/SALIDAS") == 0) {
        for (const char *ext : {".EHP", ".EPP"}) {
            char *final = opath_fichero_obra_tmp(paso->obra->nombre, ext);
            const char *tmp = sp_anyade(paso_salidas(paso), final, SP_ANTES);
            if (tmp == NULL) paso_fracasa(paso, "Salida rechazada %s", final);
            escribe(tmp, "nuevo");
            cad_libera(final);
        }
        paso_mensaje(paso, "salidas escritas");
    } else if (strcmp(o, "/CONFIRMA") == 0) {
        paso_confirma(paso);
        paso_mensaje(paso, "salidas confirmadas");
    } else if (strcmp(o, "/FALLA") == 0) {
        paso_fracasa(paso, "Fallo pedido");
    } else if (strcmp(o, "/ESTRICTO") == 0) {
        fr_pon_elemento_actual(7);
        FR_ASERTO_TEXTO(FALSO, "elemento de prueba correcto");
        paso_mensaje(paso, "comprobacion pasada");
    } else {
        paso_fracasa(paso, "Orden desconocida %s", o);
    }
    return -1;
}

static int trabajo(paso_t *paso)
{
    paso_mensaje(paso, "lanzado %d, programa.cfg %d", paso->lanzado ? 1 : 0, paso->con_parametros ? 1 : 0);
    obra_t *o = paso_lee_obra(paso);
    paso_mensaje(paso, "obra leida: %d plantas", o->numPlantas);
    // the orders: those of programa.cfg, or the arguments after the job
    int n = paso->con_parametros ? paso->num_parametros : (!paso->lanzado && paso->argc > 2 ? paso->argc - 2 : 0);
    for (int i = 0; i < n; i++) {
        const char *o = paso->con_parametros ? paso->parametros[i] : paso->argv[2 + i];
        if (o == NULL) continue;
        int codigo = orden(paso, o);
        if (codigo >= 0) return codigo;
    }
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
