// selplan.cpp - the floor-plan drawings of the job.
// Mended: the batch plans left out the foundation's group 0 (the only one
// where the job's columns start, so hatched); it is drawn first now.
#include "selplan.h"

#include "defplano.h"

#include <cstring>

#include "aliviga.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "array.h"
#include "fin.h"
#include "medivig.h"
#include "mensajes.h"
#include "obra.h"
#include "obranom.h"
#include "oprearfo.h"
#include "obrapath.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "planuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vplan.h"
#include <cstdio>

#define MODULO_FUENTE "selplan (DIBUJO)"

static uint16_t s_grupoInicial = 0;
static BOOL s_conGrupo = FALSO;   // a group was current at the start
static BOOL s_dibujando = FALSO;  // between the start and the end of the floor plans' drawing
static capas_t *s_capasPlanta = NULL, *s_capasReplanteo = NULL;

static void fin_y_salir(int16_t codigo) { pln_fin_destruir_y_salir(codigo); }

BOOL pln_dibujando_plantas(void) { return s_dibujando; }

fncPlantas_t *sp_tabla_planos(void)
{
    return fncplano_crea_fnc_plantas(pln_plano_de_planta_inicio, pln_plano_de_planta_fin, NULL, NULL, NULL, NULL,
                                     NULL, NULL, NULL, NULL, NULL, NULL, pln_aceros_de_armaduras_predeterminadas,
                                     fin_y_salir, pln_plano_de_planta);
}

void pln_plano_de_planta_inicio(void)
{
    planta_uni_t *pl = ope_grupo_actual(&s_grupoInicial);
    s_conGrupo = pl != NULL;
    if (pl != NULL) ope_graba_planta(pl, CIERTO, CIERTO);
    s_dibujando = CIERTO;   // the user's group saved: the groups the plans load are not written back
    const sp_servicios_t *sv = sp_servicios();
    if (sv->lee_capas_usuario != NULL) {
        s_capasPlanta = sv->lee_capas_usuario(PLANO_PLANTA);
        s_capasReplanteo = sv->lee_capas_usuario(PLANO_REPLANTEO);
    }
    sp_pon_capas(s_capasPlanta, s_capasReplanteo);
}

void pln_plano_de_planta_fin(void)
{
    if (s_conGrupo) ope_activa_grupo(s_grupoInicial, 0, FALSO);
    s_conGrupo = FALSO;
    s_dibujando = FALSO;
    const sp_servicios_t *sv = sp_servicios();
    if (sv->libera_capas != NULL) {
        if (s_capasPlanta != NULL) sv->libera_capas(s_capasPlanta);
        if (s_capasReplanteo != NULL) sv->libera_capas(s_capasReplanteo);
    }
    s_capasPlanta = s_capasReplanteo = NULL;
    sp_pon_capas(NULL, NULL);
    medivig_libera_caches();
}

int16_t sp_planos(int16_t entrar, int16_t modo, planta_uni_t *planta)
{
    const sp_servicios_t *sv = sp_servicios();
    // Nothing waits after the beam-drawing program: nothing to make, and
    // no folder made for it (this runs at every start).
    if (!entrar && (sv->vuelve_de_planos_de_vigas == NULL || !sv->vuelve_de_planos_de_vigas(FALSO))) return 0;
    obra_t *obra = &vdefObra;
    const int32_t numGrupos = obra->numGrupos, numPlantas = obra->numPlantas;
    int32_t *numPlantasGrupo = NULL;
    char **nombreGrupo = NULL;
    if (numGrupos > 0) {
        numPlantasGrupo = static_cast<int32_t *>(mem_calloc((size_t)numGrupos + 1, sizeof(int32_t)));
        nombreGrupo = static_cast<char **>(mem_calloc((size_t)numGrupos + 1, sizeof(char *)));
        for (int32_t g = 1; g <= numGrupos; g++) {
            numPlantasGrupo[g] = vdef_numplantas_grupo((uint16_t)g);
            nombreGrupo[g] = obra_nombre_grupo_o_cimentacion(obra, (uint16_t)g);
        }
    }
    char **nombrePlanta = static_cast<char **>(mem_calloc((size_t)numPlantas + 1, sizeof(char *)));
    nombrePlanta[0] = obra_nombre_cimentacion(obra);
    for (int32_t p = 1; p <= numPlantas; p++) nombrePlanta[p] = obra_nombre_planta(obra, (uint16_t)p);
    // the folders of the open job: its path, not the bare name the shell
    // keeps (which made them in the working folder)
    const char *nombreObra = obra->nombre != NULL ? obra->nombre : uni_nombreObra;
    char *carpetaDatos = opath_fichero_dat(nombreObra, NULL);
    char *carpetaObra = opath_fichero_q8p(nombreObra, NULL);
    fncPlantas_t *fnc = sp_tabla_planos();
    const char *texto = obra->nombre != NULL ? obra->nombre : "";
    int16_t r = 0;
    if (entrar) {
        if (sv->selecciona_planos != NULL)
            sv->selecciona_planos(obra, numGrupos, numPlantas, numPlantasGrupo, texto, nombreGrupo, nombrePlanta,
                                  PRG_TRABEX, carpetaDatos, modo, carpetaObra, fnc);
    } else {
        if (planta != NULL) ope_graba_planta(planta, CIERTO, CIERTO);
        if (sv->continua_planos != NULL)
            r = sv->continua_planos(obra, numGrupos, numPlantas, numPlantasGrupo, texto, nombreGrupo, nombrePlanta,
                                    PRG_TRABEX, carpetaDatos, modo, carpetaObra, fnc);
    }
    mem_free(fnc);
    if (carpetaDatos != NULL) cad_libera(carpetaDatos);
    if (carpetaObra != NULL) cad_libera(carpetaObra);
    for (int32_t p = 0; p <= numPlantas; p++)
        if (nombrePlanta[p] != NULL) cad_libera(nombrePlanta[p]);
    mem_free(nombrePlanta);
    if (nombreGrupo != NULL) {
        for (int32_t g = 1; g <= numGrupos; g++)
            if (nombreGrupo[g] != NULL) cad_libera(nombreGrupo[g]);
        mem_free(nombreGrupo);
    }
    if (numPlantasGrupo != NULL) mem_free(numPlantasGrupo);
    met_fin_mensaje();
    return r;
}

char *sp_nombre_portico_planta(planta_uni_t *pl, int16_t nPortico)
{
    ASERTO_TEXTO(pl != NULL && pl_alivigas(pl) != NULL, "pl && pl_alivigas(pl)");
    if (pl == NULL || pl_alivigas(pl) == NULL || nPortico <= 0) return NULL;
    array_t *alis = pl_alivigas(pl);
    const aliviga_t *ali = NULL;
    for (uint32_t i = 0; i < arr_GetNumElementos(alis) && ali == NULL; i++) {
        const aliviga_t *a = static_cast<const aliviga_t *>(arr_GetPuntero(alis, i));
        if (a != NULL && alvi_numero_portico(a) == (uint16_t)nPortico) ali = a;
    }
    if (ali == NULL) return NULL;
    // the floor's base name, cut within its 80-character room and trimmed
    char base[80] = "";
    const char *b = pl_baseRotulosAlineaciones(pl);
    if (b != NULL) snprintf(base, sizeof base, "%s", b);
    size_t n = strlen(base);
    while (n > 0 && base[n - 1] == ' ') base[--n] = '\0';
    char nombre[ALVI_MAX_NOMBRE];
    alvi_nombre(ali, nPortico, n > 0 ? base : NULL, nombre);
    return cad_duplica(nombre);
}

char *sp_nombre_portico(obra_t *, int16_t nPortico, int16_t nGrupo)
{
    return nGrupo >= 0 ? sp_nombre_portico_planta(ple_grupo_numero_bas((uint16_t)nGrupo), nPortico) : NULL;
}

void sp_actualiza_nombres_porticos(void)
{
    const sp_servicios_t *sv = sp_servicios();
    if (sv->vig_num_porticos_grupo == NULL || sv->vig_lee_portico == NULL || sv->vig_pon_nombre_portico == NULL ||
        sv->vig_graba_portico == NULL)
        return;
    const BOOL abierto = sv->vig_hay_fichero_porticos_abierto != NULL && sv->vig_hay_fichero_porticos_abierto();
    if (!abierto && (sv->vig_abre_fichero_porticos == NULL || !sv->vig_abre_fichero_porticos(vdefObra.nombre)))
        return;
    for (uint16_t g = 0; g <= vdefObra.numGrupos && g < 1000; g++) {
        // a group without its key has no frames
        const uint16_t n = vig_existe_grupo(NULL, g) ? sv->vig_num_porticos_grupo(g) : 0;
        for (uint16_t j = 1; j <= n && j < 1000; j++) {
            struct portico *portico = sv->vig_lee_portico(g, j);
            if (portico == NULL) continue;
            planta_uni_t *pl = ple_grupo_numero_bas(g);
            char *nombre = pl != NULL && pl_alivigas(pl) != NULL ? sp_nombre_portico_planta(pl, (int16_t)j) : NULL;
            sv->vig_pon_nombre_portico(portico, nombre != NULL ? nombre : "");   // no name: emptied
            sv->vig_graba_portico(portico, g, j);
            if (sv->vig_libera_portico != NULL) sv->vig_libera_portico(portico);
            if (nombre != NULL) cad_libera(nombre);
        }
    }
    if (!abierto && sv->vig_cierra_fichero_porticos != NULL) sv->vig_cierra_fichero_porticos();
}

int sp_menu_planos(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (pl != NULL) ope_graba_planta(pl, CIERTO, CIERTO);
    if (vdefObra.calculada) sp_actualiza_nombres_porticos();
    if (sp_servicios()->selecciona_planos == NULL) {   // no plans environment in this program
        sp_planos_planta_actual(pl, 50);
        return -1;
    }
    sp_planos(1, BATCH_NO, pl);
    return -1;
}

// The two file names of group g's floor plan in carpeta; FALSO when they do not fit.
static BOOL nombres_planta(const char *carpeta, uint16_t g, char *fpl, char *dxf, size_t tam)
{
    const int n = snprintf(fpl, tam, "%s/PLANTA%02u.FPL", carpeta, (unsigned)g);
    snprintf(dxf, tam, "%s/PLANTA%02u.DXF", carpeta, (unsigned)g);
    return n > 0 && (size_t)n < tam;
}

// The folder made when missing; FALSO (warned) when it cannot be.
static BOOL crea_carpeta(const char *carpeta)
{
    char ruta[1024];
    if (carpeta == NULL || carpeta[0] == '\0' || strlen(carpeta) + 16 > sizeof ruta) return FALSO;   // no cut path
    snprintf(ruta, sizeof ruta, "%s/PLANTA00.FPL", carpeta);
    return vdir_crea_ruta(ruta, CIERTO);   // the warning names the folder
}

int16_t sp_planos_planta_lote(const char *carpeta, int32_t divEscala, int32_t numDefinicion)
{
    defplano_planta_t plano;
    int32_t numDefiniciones = 0;
    // PLANTA.PLT's definition (the default set's when refused); one it lacks draws nothing
    if (!defplano_definicion(numDefinicion == 0 ? 1 : numDefinicion, &plano, &numDefiniciones)) {
        di_DlogError("#2980#", 0, (int)numDefinicion, (int)numDefiniciones);
        return -1;
    }
    if (!crea_carpeta(carpeta)) return -1;
    int16_t fallos = 0;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {   // the foundation's group 0 among them
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);   // nothing shown
        char fpl[1024], dxf[1024];
        nombres_planta(carpeta, g, fpl, dxf, sizeof fpl);
        if (pl == NULL || !sp_escribe_planta(pl, &vdefObra, &plano, divEscala, fpl, dxf)) fallos++;
    }
    return fallos;
}

int16_t sp_planos_planta_actual(planta_uni_t *planta, int32_t divEscala)
{
    if (planta == NULL || vdefObra.nombre == NULL) return 0;
    const uint16_t g = pl_nGrupo_planta(planta);
    char *base = vdir_componentes_ruta(vdefObra.nombre, 4);   // the job's name, no folder nor extension
    char carpeta[VELK_MAX_PATH];
    vplan_directorio_planos(NULL, base != NULL ? base : "", carpeta);   // empty for a name that is no plain name
    if (base != NULL) cad_libera(base);
    char fpl[1024], dxf[1024];
    if (carpeta[0] == '\0' || !crea_carpeta(carpeta) || !nombres_planta(carpeta, g, fpl, dxf, sizeof fpl)) {
        di_DlogError("#1993#", 0, (int)g, carpeta);
        return 0;
    }
    defplano_planta_t plano;
    defplano_primera_definicion(&plano);   // PLANTA.PLT's first, the default set's when refused
    if (!sp_escribe_planta(planta, &vdefObra, &plano, divEscala, fpl, dxf)) {
        di_DlogError("#1993#", 0, (int)g, carpeta);
        return 0;
    }
    di_DlogInfo("#1992#", (int)g, fpl, dxf);
    return 1;
}

/* ---------------------------------------------------------------- the batch plans */

// The continuation after the beam-drawing program, when it left its list.
BOOL pln_hay_planos_pendientes(int16_t, int16_t modo, planta_uni_t *planta)
{
    return sp_planos(0, modo, planta) != 0 ? CIERTO : FALSO;
}

// The plans environment on the job's list in a batch mode; a program
// without the environment says so.
BOOL pln_compone_planos(int16_t modo, planta_uni_t *planta)
{
    if (sp_servicios()->selecciona_planos == NULL) {
        di_DlogInfo("%s", modo == 2 ? "Impresi\xA2n de planos no disponible en esta versi\xA2n"
                                    : "Composici\xA2n de planos no disponible en esta versi\xA2n");
        return FALSO;
    }
    sp_planos(1, modo, planta);
    return CIERTO;
}
