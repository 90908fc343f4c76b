// dgselpor.cpp - the dialog of the beam lines chosen per group.  See dgselpor.h.
#include "dgselpor.h"

#define MODULO_FUENTE "dgselpor.cpp"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "listaitm.h"
#include "obra.h"
#include "obranom.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define DGSELPOR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

static grupos_sel_t *s_grupos = NULL;
static obra_t *s_obra = NULL;
static uint16_t *s_grupoSelec = NULL;
static int16_t s_pedido = -1;
static char s_celda[DGSELPOR_MAX_CELDA + 1];

static const char *texto_unidir(uint16_t n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

// Line l shows group G - l, G the highest group.
static int16_t grupo_de_linea(int16_t lin)
{
    if (s_grupos == NULL || s_grupos->numGruposSel == 0) return -1;
    const int32_t g = (int32_t)s_grupos->numGruposSel - 1 - lin;
    return g >= 0 && g < s_grupos->numGruposSel ? (int16_t)g : -1;
}

static BOOL alguno_elegido(void)
{
    if (s_grupos == NULL) return FALSO;
    for (uint16_t g = 0; g < s_grupos->numGruposSel; g++)
        if (s_grupos->seleccion_en_grupo[g].tipo_seleccion != SEL_GRUPO_NINGUNO) return CIERTO;
    return FALSO;
}

static void estado_aceptar(qdlog dlg)
{
    if (dlg == NULL) return;
    qitem it = dlg_GetItem(dlg, DGSELPOR_ACEPTAR);
    if (it != NULL) dlg_HabilitaItem(it, alguno_elegido());
}

char *dgselpor_texto_lista(const seleccion_grupo_t *s)
{
    if (s == NULL || s->tipo_seleccion != SEL_GRUPO_VARIOS || s->elementos == NULL || s->nElementos == 0)
        return cad_duplica("");
    char **t = static_cast<char **>(mem_calloc(s->nElementos, sizeof(char *)));
    for (uint16_t i = 0; i < s->nElementos; i++) {
        char b[8];
        snprintf(b, sizeof b, "%u", (unsigned)s->elementos[i]);
        t[i] = cad_duplica(b);
    }
    char *lista = cad_lista_textos("", t, s->nElementos);
    for (uint16_t i = 0; i < s->nElementos; i++) cad_libera(t[i]);
    mem_free(t);
    if (lista != NULL && strlen(lista) > DGSELPOR_MAX_LISTA) {
        lista[18] = '.';
        lista[19] = '.';
        lista[20] = '\0';
    }
    return lista;
}

const char *dgselpor_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    const int16_t g = grupo_de_linea(lin);
    if (g < 0) return s_celda;
    const seleccion_grupo_t *s = &s_grupos->seleccion_en_grupo[g];
    switch (col) {
    case 0: {
        char *n = s_obra != NULL ? obra_nombre_grupo_o_cimentacion(s_obra, (uint16_t)g) : NULL;
        snprintf(s_celda, sizeof s_celda, "%s", n != NULL ? n : "");
        if (n != NULL) mem_free(n);
        break;
    }
    case 1:
        if (s->tipo_seleccion == SEL_GRUPO_TODOS)
            snprintf(s_celda, sizeof s_celda, "%s", texto_unidir(DGSELPOR_TEXTO_TODOS));
        break;
    case 2:
        if (s->tipo_seleccion == SEL_GRUPO_NINGUNO)
            snprintf(s_celda, sizeof s_celda, "%s", texto_unidir(DGSELPOR_TEXTO_NINGUNO));
        break;
    case 3: {
        char *t = dgselpor_texto_lista(s);
        snprintf(s_celda, sizeof s_celda, "%s", t != NULL ? t : "");
        if (t != NULL) cad_libera(t);
        break;
    }
    default:
        ASERTO_TEXTO(FALSO, "columna de LI_SELECCION_GRUPOS");
        break;
    }
    return s_celda;
}

static void *dato_celda(int16_t, int16_t lin, int16_t col) { return const_cast<char *>(dgselpor_celda(lin, col)); }
static void cambio_celda(int16_t, int16_t, int16_t, void *) {}

void dgselpor_doble_clic(qdlog dlg, qitem it, int16_t lin, int16_t col)
{
    const int16_t g = grupo_de_linea(lin);
    if (g < 0) return;
    seleccion_grupo_t *s = &s_grupos->seleccion_en_grupo[g];
    if (!s->esPosibleSeleccionar) return;
    switch (col) {
    case 0:
        return;
    case 1:
        selport_todos(s, selport_num_alineaciones((uint16_t)g));
        break;
    case 2:
        selport_ninguno(s);
        break;
    case 3:
        if (s_grupoSelec != NULL) *s_grupoSelec = (uint16_t)g;
        s_pedido = 2;
        if (dlg != NULL && dlg_EsDlogActivo(dlg)) dlg_TerminaDlog(2);
        return;
    default:
        ASERTO_TEXTO(FALSO, "columna de LI_SELECCION_GRUPOS");
        return;
    }
    estado_aceptar(dlg);
    if (it != NULL) li_RedibujaCeldas(it, 0, 4, lin, 1);
}

int16_t dgselpor_pulsa_columna(qdlog dlg, qitem, int16_t col)
{
    if (s_grupos == NULL || (col != 1 && col != 2)) return 0;
    for (uint16_t g = 0; g < s_grupos->numGruposSel; g++) {
        seleccion_grupo_t *s = &s_grupos->seleccion_en_grupo[g];
        if (col == 2) selport_ninguno(s);
        else if (s->esPosibleSeleccionar) selport_todos(s, selport_num_alineaciones(g));
    }
    estado_aceptar(dlg);
    return 1;
}

int16_t dgselpor_resultado_pedido(void) { return s_pedido; }

qdlog dgselpor_prepara(obra_t *obra, grupos_sel_t *grupos, uint16_t *grupoSelec)
{
    ASERTO_PUNTERO(grupos);
    if (grupos == NULL) return NULL;
    s_grupos = grupos;
    s_obra = obra;
    s_grupoSelec = grupoSelec;
    s_pedido = -1;
    qdlog dlg = res_LeeDialogo(DGSELPOR_RECURSOS, DGSELPOR_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        s_grupos = NULL;
        return NULL;
    }
    qitem l = dlg_GetItem(dlg, LI_SELECCION_GRUPOS);
    li_DefineLineas(l, (int16_t)grupos->numGruposSel, dato_celda, cambio_celda);
    li_SetFuncDobleClic(l, dgselpor_doble_clic);
    li_SetFuncPulsaColumna(l, dgselpor_pulsa_columna);
    estado_aceptar(dlg);
    return dlg;
}

void dgselpor_termina(qdlog dlg)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    s_grupos = NULL;
    s_obra = NULL;
    s_grupoSelec = NULL;
}

int16_t dgselpor_dialogo(obra_t *obra, grupos_sel_t *grupos, uint16_t *grupoSelec)
{
    qdlog dlg = dgselpor_prepara(obra, grupos, grupoSelec);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    const int16_t pedido = s_pedido;
    dgselpor_termina(dlg);
    if (pedido == 2) return 2;
    return r == 1 ? 1 : 0;
}
