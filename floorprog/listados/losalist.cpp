// losalist.cpp - the slab results listings (see losalist.h).
#define MODULO_FUENTE "losalist (TRABEX)"
#include "losalist.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <string>

#include "datcalc.h"
#include "fdl.h"
#include "lce.h"
#include "ldib.h"
#include "lsttrab.h"
#include "obra.h"
#include "oplserv.h"
#include "planta.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

enum {
    T_TITULO_ALINEACIONES = 135,
    T_TITULO_MALLAS = 136,
    T_MALLA = 137,
    T_ALINEACION = 138,
    T_DIRECCION = 139,
    T_SIN_MALLAS = 140,
    T_NORMA = 141,
    T_TITULO_NORMA = 142,
};

static std::string texto(uint16_t n) { return msg_texto(LOSALIST_CATALOGO, n); }

// The largest lower and upper quantities of one direction.
struct maximos_t {
    uint32_t nudos = 0;
    double inferior = 0.0, superior = 0.0;   // upper quantities are not above 0
    void anyade(const double *q, char HoV)
    {
        const double inf = q[HoV == 'H' ? 0 : 1], sup = q[HoV == 'H' ? 2 : 3];
        inferior = nudos == 0 ? inf : std::max(inferior, inf);
        superior = nudos == 0 ? sup : std::min(superior, sup);
        nudos++;
    }
};

// The alignment's calculated nodes into m.
static void recorre_alineacion(const lc_alineacion_t *a, uint16_t malla, char HoV, const lc_fichero_ls_t *cua,
                               maximos_t *m)
{
    for (uint16_t i = 0; i < a->numElems; i++) {
        const int32_t nudo = a->pElemAlin[i].indNudo;
        if (!lc_es_nudo_de_calculo(nudo, malla)) continue;
        double *q = ldib_cuantias_nudo(cua, malla, nudo);
        if (q == NULL) continue;
        m->anyade(q, HoV);
        ldib_libera_valores_nudo(NULL, NULL, q);
    }
}

static void escribe_malla(int forma, uint16_t malla, uint16_t grupo, const lc_fichero_ls_t *ali,
                          const lc_fichero_ls_t *cua, listado_t *l)
{
    if (!ldib_selecciona_malla(malla)) return;
    const ldib_malla_t *mm = ldib_malla_actual();
    if (mm == NULL) return;
    char b[256];
    fdl_formatea(b, sizeof b, LOSALIST_CATALOGO, T_MALLA, "ii", (int)malla, (int)grupo);
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, b);
    const char dirs[2] = {'H', 'V'};
    for (char HoV : dirs) {
        const ldib_indice_t *ind = HoV == 'H' ? mm->horizontal : mm->vertical;
        if (ind == NULL) continue;
        const char dir[2] = {HoV, '\0'};
        maximos_t total;
        uint16_t conNudos = 0;
        for (uint16_t n = 0; n < ind->num; n++) {
            lc_alineacion_t *a = ldib_alineacion(ali, n, ind);
            if (a == NULL) continue;
            maximos_t m;
            recorre_alineacion(a, malla, HoV, cua, &m);
            ldib_libera_alineacion(a);
            if (m.nudos == 0) continue;
            conNudos++;
            if (forma != LOSALIST_MALLAS) {
                fdl_formatea(b, sizeof b, LOSALIST_CATALOGO, T_ALINEACION, "siidd", dir, (int)n, (int)m.nudos, m.inferior, m.superior);
                vlist_escribe_linea(l, b);
            }
            if (total.nudos == 0) total = m;
            else {
                total.inferior = std::max(total.inferior, m.inferior);
                total.superior = std::min(total.superior, m.superior);
                total.nudos += m.nudos;
            }
        }
        if (forma == LOSALIST_MALLAS && total.nudos > 0) {
            fdl_formatea(b, sizeof b, LOSALIST_CATALOGO, T_DIRECCION, "sidd", dir, (int)conNudos, total.inferior, total.superior);
            vlist_escribe_linea(l, b);
        }
    }
    vlist_escribe_linea(l, "");
}

BOOL losalist_escribe(int forma, uint16_t grupo, const obra_t *obra, listado_t *l)
{
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    const coefParticipacion_t *coef = obra->datosCalc != NULL ? obra->datosCalc->coefParticipacion : NULL;
    if (!ldib_abre_ficheros(nombre, CIERTO, coef)) return FALSO;   // reported by the reader
    lc_fichero_ls_t *ali = ldib_abre_fichero(nombre, "ali", "rb");
    lc_fichero_ls_t *cua = ldib_abre_fichero(nombre, "cua", "rb");
    const lc_datos_losas_t *d = ldib_datos_losas();
    if (ali == NULL || cua == NULL || d == NULL) {
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(cua);
        ldib_cierra_ficheros();
        return FALSO;
    }
    if (forma == LOSALIST_ALINEACIONES_NORMA) {
        char b[128];
        fdl_formatea(b, sizeof b, LOSALIST_CATALOGO, T_NORMA, "i", (int)obra->normaHorm);
        vlist_escribe_linea(l, b);
        vlist_escribe_linea(l, "");
    }
    BOOL alguna = FALSO;
    for (uint16_t m = 0; m < d->numMallas; m++) {
        if (ldib_grupo_de_malla(m) != grupo) continue;
        escribe_malla(forma, m, grupo, ali, cua, l);
        alguna = CIERTO;
    }
    if (!alguna) vlist_escribe_linea(l, texto(T_SIN_MALLAS).c_str());
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(cua);
    ldib_cierra_ficheros();
    return CIERTO;
}

static void listado(int forma, void *planta)
{
    const obra_t *obra = &vdefObra;
    const uint16_t grupo = planta != NULL ? pl_nGrupo_planta((planta_uni_t *)planta) : 0;
    char *fichero = lsttrab_crea(obra->nombre, LOSALIST_PREFIJO);
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    if (l == NULL) {
        lsttrab_borra(fichero);
        return;
    }
    const uint16_t t = forma == LOSALIST_MALLAS ? T_TITULO_MALLAS
                       : forma == LOSALIST_ALINEACIONES ? T_TITULO_ALINEACIONES
                                                        : T_TITULO_NORMA;
    const std::string titulo = texto(t);
    vlist_cabecera(l, titulo.c_str(), NULL, obra->titulo_1 != NULL ? obra->titulo_1 : "", NULL, FALSO);
    lce_cabecera_grupo(l, grupo, obra);
    const BOOL escrito = losalist_escribe(forma, grupo, obra, l);
    vlist_cierra_listado(l);
    if (escrito) {
        char *base = vdir_nombre_base(obra->nombre != NULL ? obra->nombre : "");
        const std::string salida = std::string("\\USR\\VELK\\BRALDEN\\") + (base != NULL ? base : "") +
                                   (forma == LOSALIST_MALLAS ? ".llm" : ".lla");
        cad_libera(base);
        lce_saca_listado(titulo.c_str(), fichero, salida.c_str(), FALSO);
    }
    lsttrab_borra(fichero);
}

void losalist_listado_alineaciones(void *planta) { listado(LOSALIST_ALINEACIONES, planta); }
void losalist_listado_mallas(void *planta) { listado(LOSALIST_MALLAS, planta); }
void losalist_listado_alineaciones_norma(void *planta) { listado(LOSALIST_ALINEACIONES_NORMA, planta); }

BOOL losalist_resultados_completos(const obra_t *obra)
{
    return obra != NULL && obra->nombre != NULL && ldib_existen_resultados(obra->nombre) == 1;
}

void losalist_registra(void)
{
    opl_servicios_t s = *opl_servicios();
    s.losas_alineaciones = losalist_listado_alineaciones;
    s.losas_mallas = losalist_listado_mallas;
    s.losas_alineaciones_norma = losalist_listado_alineaciones_norma;
    s.losas_resultados_completos = losalist_resultados_completos;
    opl_registra_servicios(&s);
}
