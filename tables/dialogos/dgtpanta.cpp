// dgtpanta.cpp - the editor of the job's flat-slab tables (dgtpanta.h).
#define MODULO_FUENTE "dgtpanta (TABLAARM)"

#include "dgtpanta.h"
#include "tablas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dgdiaut.h"
#include "dgt.h"
#include "dgtrelo.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "tabgen.h"

enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, LI_GRUPOS, LI_LINEAS,
    ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA,
    ID_POPUP_DIAMETROS, ID_DIAMETROS
};

// Positions of the text group.
enum {
    T_CABECERA, T_NINGUNO, T_GUARDAR, T_SIN_LINEAS, T_GRUPO_SIN_SEPARACION, T_NO_USADO, T_SIN_CARA2, T_ESPESORES,
    T_LINEAS_IGUALES, T_CARA2_MENOR, T_NO_MULTIPLOS
};
static const uint16_t s_textos[] = {371, 611, 369, 370, 907, 908, 909, 910, 911, 912, 1318};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

#define SIN_LIMITE 9.999

static tabla_armado_t **m_ptabla = NULL;   // the job's member
static int32_t m_norma = 0;
static int16_t m_tipo = 0;                 // TABPANT_PANTALLAS, TABPANT_ESCALERAS
static datosRes_t m_series;                // the materials' diameter series
static BOOL m_modificada = FALSO;
static dgtpanta_grupo_t *armBase = NULL;
static uint16_t numArmBase = 0;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static int32_t m_inic = -1, m_fin = -1;
static qdlog m_dlg = NULL;

static tabla_armado_t *tabla(void) { return m_ptabla != NULL ? *m_ptabla : NULL; }
static BOOL escaleras(void) { return m_tipo == TABPANT_ESCALERAS ? CIERTO : FALSO; }
// The kind of the wall table: 7 horizontal bars, 8 vertical.
static int16_t tipo_tabla(void)
{
    tabla_armado_t *t = tabla();
    ASERTO_TEXTO(t != NULL && (t->tipo == 'H' || t->tipo == 'V'), "(*tabla)->HoV == 'V'");
    return t != NULL && t->tipo == 'H' ? TABLA_ARM_PANTALLAS_H : TABLA_ARM_PANTALLAS_V;
}
static tab_ent_losas_t *linea(uint16_t i)
{
    tabla_armado_t *t = tabla();
    ASERTO(t != NULL && i < t->numEntradas);
    return &t->lista.losas[i];
}
static const serie_diametros_t *diametros(void)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || t->diametros.serie >= DatMater.numSeries) return NULL;
    return &DatMater.serie[t->diametros.serie];
}
static uint8_t primer_diametro(void)
{
    tabla_armado_t *t = tabla();
    return t != NULL && t->diametros.numDiams > 0 ? (uint8_t)t->diametros.indDiam[0] : 0;
}

// Bar area per mm of spacing; 0 without bars.
static double cuantia(tab_cada_t p)
{
    if (p.cada == 0) return 0.0;
    const serie_diametros_t *s = diametros();
    if (s == NULL || p.indDiam >= s->numDiams) return 0.0;
    return s->diam[p.indDiam].area_m2 / p.cada;
}

// ---------------------------------------------------------------- lines and groups

static void inserta_linea(uint16_t pos, const tab_ent_losas_t &e)
{
    tabla_armado_t *t = tabla();
    h2_InsertaElemento(&t->lista.v, t->numEntradas, pos, sizeof(tab_ent_losas_t));
    t->lista.losas[pos] = e;
    t->numEntradas++;
}

static void borra_linea(uint16_t pos)
{
    tabla_armado_t *t = tabla();
    ASERTO(pos < t->numEntradas);
    h2_BorraElemento(&t->lista.v, t->numEntradas, pos, sizeof(tab_ent_losas_t));
    t->numEntradas--;
}

// The ranges of the groups after g (and the end of g when propio) move by d.
static void desplaza_grupos(uint16_t g, int d, BOOL propio)
{
    if (propio) armBase[g].fin = (uint16_t)(armBase[g].fin + d);
    for (uint16_t k = (uint16_t)(g + 1); k < numArmBase; k++) {
        armBase[k].inic = (uint16_t)(armBase[k].inic + d);
        armBase[k].fin = (uint16_t)(armBase[k].fin + d);
    }
}

static tab_ent_losas_t marcador(const dgtpanta_grupo_t &g)
{
    tab_ent_losas_t e = {};
    e.base.cada = g.cada;
    e.base.indDiam = g.indDiam;
    e.ref.cada = 0;
    e.ref.indDiam = primer_diametro();
    e.cantoMin = 0.0;
    e.cantoMax = SIN_LIMITE;
    return e;
}

static void libera_grupos(void)
{
    if (armBase != NULL) mem_free(armBase);
    armBase = NULL;
    numArmBase = 0;
}

static void construye_grupos(void)
{
    libera_grupos();
    tabla_armado_t *t = tabla();
    if (t == NULL || t->numEntradas == 0) return;
    std::vector<dgtpanta_grupo_t> v;
    double anterior = -1.0;
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const double c = cuantia(t->lista.losas[i].base);
        if (v.empty() || c != anterior) {
            dgtpanta_grupo_t g = {t->lista.losas[i].base.cada, t->lista.losas[i].base.indDiam, i, i};
            v.push_back(g);
            anterior = c;
        }
        v.back().fin = (uint16_t)(i + 1);
    }
    numArmBase = (uint16_t)v.size();
    armBase = (dgtpanta_grupo_t *)mem_calloc(numArmBase, sizeof(dgtpanta_grupo_t));
    for (uint16_t g = 0; g < numArmBase; g++) armBase[g] = v[g];
    // A group whose only line has no reinforcement is shown empty.
    for (uint16_t g = 0; g < numArmBase; g++) {
        ASERTO(armBase[g].inic <= armBase[g].fin && armBase[g].fin <= tabla()->numEntradas);
        if (armBase[g].fin - armBase[g].inic == 1 && cuantia(tabla()->lista.losas[armBase[g].inic].ref) == 0.0) {
            borra_linea(armBase[g].inic);
            desplaza_grupos(g, -1, CIERTO);
        }
    }
}

// Every empty group gets its placeholder back.
static void rellena_grupos_vacios(void)
{
    for (uint16_t g = 0; g < numArmBase; g++)
        if (armBase[g].inic == armBase[g].fin) {
            inserta_linea(armBase[g].fin, marcador(armBase[g]));
            desplaza_grupos(g, 1, CIERTO);
        }
}

static void aplica_base_grupo(uint16_t g)
{
    for (uint16_t i = armBase[g].inic; i < armBase[g].fin; i++) {
        linea(i)->base.cada = armBase[g].cada;
        linea(i)->base.indDiam = armBase[g].indDiam;
    }
}

// ---------------------------------------------------------------- lists

static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
static BOOL dialogo_activo(void) { return m_dlg != NULL && dlg_GetDlogPtr() == m_dlg; }

static void fuera_de_columna_0(qitem lista)
{
    if (lista != NULL && dialogo_activo() && li_GetNumLineas(lista) > 0) dgtcomun_columna_edicion(m_dlg, lista);
}

static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato);
static void *celda_cb(int16_t id, int16_t lin, int16_t col);

static void muestra_grupo(uint16_t g, BOOL forzado, int16_t tecla)
{
    qitem l8 = item(LI_LINEAS);
    if (l8 == NULL) return;
    if (numArmBase == 0) {
        m_inic = m_fin = -1;
        li_DefineLineas(l8, 0, celda_cb, cambia_celda_cb);
        return;
    }
    ASERTO(g < numArmBase);
    if (g >= numArmBase) g = 0;
    if (forzado || armBase[g].inic != m_inic || armBase[g].fin != m_fin) {
        m_inic = armBase[g].inic;
        m_fin = armBase[g].fin;
        li_DefineLineas(l8, (int16_t)(m_fin - m_inic), celda_cb, cambia_celda_cb);
    }
    if (dialogo_activo()) {
        if (tecla != 0) li_TeclaNavegacion(l8, tecla);
        fuera_de_columna_0(l8);
    }
}

static void redefine_grupos(int16_t tecla)
{
    qitem l7 = item(LI_GRUPOS);
    if (l7 == NULL) return;
    li_DefineLineas(l7, (int16_t)numArmBase, celda_cb, cambia_celda_cb);
    if (dialogo_activo()) {
        if (tecla != 0) li_TeclaNavegacion(l7, tecla);
        fuera_de_columna_0(l7);
    }
}

static void rehace_listas(void)
{
    construye_grupos();
    redefine_grupos(0);
    m_inic = m_fin = -1;
    muestra_grupo(0, CIERTO, 0);
}

static uint16_t grupo_actual(void)
{
    qitem l7 = item(LI_GRUPOS);
    const int16_t g = l7 != NULL ? h_LineaEdListaItem(l7) : -1;
    return g < 0 || g >= numArmBase ? USHRT_MAX : (uint16_t)g;
}

// The table's diameters, no no-bars row.
static void rellena_diametros(void)
{
    tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    std::vector<uint16_t> v(t->diametros.indDiam, t->diametros.indDiam + t->diametros.numDiams);
    dgt_rellena_diametros(m_dlg, ID_POPUP_DIAMETROS, ID_DIAMETROS, (uint16_t)v.size(), v.data(), diametros(),
                          TXT(T_CABECERA), TXT(T_NINGUNO));
}

static char s_celda[100];

static const char *nombre_diametro(uint8_t ind)
{
    const serie_diametros_t *s = diametros();
    ASERTO_TEXTO(s != NULL && ind < s->numDiams, "barra->indDiam < diamsBarras->numDiams");
    if (s == NULL || ind >= s->numDiams || s->diam[ind].nombre == NULL) return "";
    return s->diam[ind].nombre;
}

const char *dgtpanta_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (id == LI_GRUPOS) {
        ASERTO(lin >= 0 && lin < numArmBase);
        if (lin < 0 || lin >= numArmBase) return s_celda;
        const dgtpanta_grupo_t &g = armBase[lin];
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(g.indDiam));
        else if (col == 2 && g.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", g.cada);
    } else if (id == LI_LINEAS) {
        const int32_t i = m_inic + lin;
        ASERTO(lin >= 0 && i < m_fin);
        if (lin < 0 || i >= m_fin) return s_celda;
        const tab_ent_losas_t *e = linea((uint16_t)i);
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%hd", (short)(lin + 1));
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(e->ref.indDiam));
        else if (col == 2 && e->ref.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", e->ref.cada);
        else if (col == 3) {
            if (e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMin * 1000 + 0.5));
        } else if (col == 4) {
            if (e->cantoMax >= SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMax * 1000 + 0.5));
        }
    }
    return s_celda;
}

static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtpanta_celda(id, lin, col); }

// A spacing typed: the nearest multiple of 5; 0 when it cannot be used.
static uint16_t lee_separacion(const char *texto)
{
    int v = 0;
    if (texto == NULL || sscanf(texto, "%d", &v) != 1) return 0;
    const double r = mag_redondea_multiplo((double)v, 5.0);
    if (r <= 0 || r > 65535) return 0;   // a spacing is 16 bits: never wrapped
    return (uint16_t)r;
}

static BOOL lee_numero(const char *texto, double *v)
{
    return texto != NULL && sscanf(texto, "%lf", v) == 1 ? CIERTO : FALSO;
}

void dgtpanta_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
{
    if (id == LI_GRUPOS) {
        if (col != 2 || lin < 0 || lin >= numArmBase) return;
        const uint16_t c = lee_separacion(texto);
        if (c == 0) return;
        armBase[lin].cada = c;
        aplica_base_grupo((uint16_t)lin);
        m_modificada = CIERTO;
        return;
    }
    if (id != LI_LINEAS || lin < 0 || m_inic + lin >= m_fin) return;
    tab_ent_losas_t *e = linea((uint16_t)(m_inic + lin));
    double v = 0;
    if (col == 2) {
        const uint16_t c = lee_separacion(texto);
        if (c == 0) return;
        e->ref.cada = c;
        m_modificada = CIERTO;
    } else if (col == 3) {
        // a thickness that cannot be used clears the limit
        const BOOL vale = lee_numero(texto, &v) && v > 0 && v < 10000 && v / 1000 < e->cantoMax;
        e->cantoMin = vale ? v / 1000 : 0.0;
        m_modificada = CIERTO;
    } else if (col == 4) {
        const BOOL vale = lee_numero(texto, &v) && v > 0 && v < 10000 && v / 1000 > e->cantoMin;
        e->cantoMax = vale ? v / 1000 : SIN_LIMITE;
        m_modificada = CIERTO;
    }
}

static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    dgtpanta_cambia_celda(id, lin, col, (const char *)dato);
}

// ---------------------------------------------------------------- diameter actions

static BOOL desde_teclado(void)
{
    qevt e = dlg_EventoActual();
    return e != NULL && e->tipo == _EVT_KEYB ? CIERTO : FALSO;
}

void dgtpanta_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lista == NULL || col != 1) return;
    qitem pop = dlg_GetItem(dlg, ID_POPUP_DIAMETROS);
    uint8_t *diam = NULL;
    int16_t pre = -1;
    if (lista->id == LI_GRUPOS) {
        if (lin < 0 || lin >= numArmBase) return;
        diam = &armBase[lin].indDiam;
        const uint16_t pos = dgt_posicion_diametro(&t->diametros, *diam);
        pre = pos == USHRT_MAX ? -1 : (int16_t)pos;   // none preselected when not in the list
    } else if (lista->id == LI_LINEAS) {
        if (lin < 0 || m_inic + lin >= m_fin) return;
        diam = &linea((uint16_t)(m_inic + lin))->ref.indDiam;
        const uint16_t opcSel = dgt_posicion_diametro(&t->diametros, *diam);
        ASERTO(opcSel != USHRT_MAX);
        pre = opcSel == USHRT_MAX ? 0 : (int16_t)opcSel;
    } else {
        return;
    }
    pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre < 0 ? (int16_t)t->diametros.numDiams : pre);
    const int16_t resp = h_PopUpEnCelda(dlg, lista, pop);
    if (resp >= 0 && resp != pre) {
        ASERTO(resp < (short)t->diametros.numDiams);
        if (resp < (short)t->diametros.numDiams) {
            *diam = (uint8_t)t->diametros.indDiam[resp];
            if (lista->id == LI_GRUPOS) aplica_base_grupo((uint16_t)lin);
            m_modificada = CIERTO;
        }
    }
    h_RedibujaLista(lista);
    if (desde_teclado()) li_MueveCelda(dlg, lista, 0, 1);
}

// ---------------------------------------------------------------- validation

BOOL dgtpanta_valida(void)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return FALSO;
    for (uint16_t g = 0; g < numArmBase; g++) {
        if (armBase[g].inic == armBase[g].fin) {
            inserta_linea(armBase[g].fin, marcador(armBase[g]));
            desplaza_grupos(g, 1, CIERTO);
        }
        if (armBase[g].cada == 0) {
            di_DlogError(TXT(T_GRUPO_SIN_SEPARACION), 0, g + 1);
            return FALSO;
        }
    }
    for (uint16_t g = 0; g < numArmBase; g++) {
        const tab_cada_t base = {armBase[g].cada, armBase[g].indDiam};
        for (uint16_t e = armBase[g].inic; e < armBase[g].fin; e++) {
            const tab_ent_losas_t *le = linea(e);
            const int ne = e - armBase[g].inic + 1;
            if (le->ref.cada == 0) {
                di_DlogError(TXT(T_SIN_CARA2), 0, ne, g + 1);
                return FALSO;
            }
            if (base.cada % le->ref.cada != 0 && le->ref.cada % base.cada != 0) {
                di_DlogError(TXT(T_NO_MULTIPLOS), 0, ne, g + 1);
                return FALSO;
            }
            if (cuantia(le->ref) < cuantia(base)) {
                di_DlogError(TXT(T_CARA2_MENOR), 0, g + 1, ne);
                return FALSO;
            }
            if (le->cantoMin > le->cantoMax) {
                di_DlogError(TXT(T_ESPESORES), 0, ne, g + 1);
                return FALSO;
            }
        }
    }
    // Equal ratios on both faces with touching or overlapping thicknesses,
    // over the whole table: the group and line of each.
    auto grupo_de = [](uint16_t i, int *g, int *l) {
        for (uint16_t k = 0; k < numArmBase; k++)
            if (i >= armBase[k].inic && i < armBase[k].fin) {
                *g = k + 1;
                *l = i - armBase[k].inic + 1;
                return;
            }
        *g = *l = 0;
    };
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++) {
            const tab_ent_losas_t *a = linea(i), *b = linea(j);
            if (cuantia(a->base) == cuantia(b->base) && cuantia(a->ref) == cuantia(b->ref) &&
                a->cantoMin <= b->cantoMax && a->cantoMax >= b->cantoMin) {
                int gi, li, gj, lj;
                grupo_de(i, &gi, &li);
                grupo_de(j, &gj, &lj);
                di_DlogError(TXT(T_LINEAS_IGUALES), 0, gi, li, gj, lj);
                return FALSO;
            }
        }
    return CIERTO;
}

// ---------------------------------------------------------------- the selection group's operations

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    if (!modificada && numero != USHRT_MAX) return 1;
    if (numero != USHRT_MAX && preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1)
        return 0;
    if (!dgtpanta_valida()) return -1;
    dgt_ordena_tabla(&m_series, tipo_tabla(), t);
    if (numero != USHRT_MAX) dgt_guarda_tabla(&m_series, t, tipo_tabla(), escaleras(), numero, m_norma);
    return 1;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    ASERTO((m_indTablas != NULL) == (m_numTablas != 0));
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    tabla_armado_t *t = tabla();
    std::vector<char *> titulos;
    std::vector<uint16_t> numeros;
    for (uint16_t i = 0; t != NULL && i < TAB_MAX_TABLAS; i++) {
        char *ti = dgt_titulo_tabla(tipo_tabla(), escaleras(), i, m_norma, t->diametros.serie);
        if (ti == NULL) continue;
        titulos.push_back(ti);
        numeros.push_back(i);
    }
    int16_t sel = 0;
    if (t != NULL && t->numTabla != USHRT_MAX) {
        const uint16_t p = dgtcomun_indice_en_lista(numeros.data(), (uint16_t)numeros.size(), t->numTabla);
        ASERTO(p != USHRT_MAX);
        if (p != USHRT_MAX) sel = (int16_t)p;
    }
    if (!numeros.empty()) {
        m_indTablas = (uint16_t *)mem_calloc(numeros.size(), sizeof(uint16_t));
        for (size_t i = 0; i < numeros.size(); i++) m_indTablas[i] = numeros[i];
        m_numTablas = (uint16_t)numeros.size();
    }
    std::vector<const char *> tt(titulos.begin(), titulos.end());
    // With no installed table the pop-up keeps the empty row of its resource.
    if (!tt.empty())
        h_LlenaPopUp(dlg, popup, tt.data(), (int16_t)tt.size(), sel, DGTCOMUN_LONG_TITULO,
                     (int16_t)std::min<size_t>(tt.size(), 10));
    for (char *ti : titulos) cad_libera(ti);
    if (num != NULL) *num = m_numTablas;
    return m_indTablas;
}

static uint16_t carga_tabla(qdlog, void *, uint16_t posicion, BOOL avisar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return USHRT_MAX;
    }
    if (avisar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    const int16_t tt = tipo_tabla();
    tabla_armado_t *nueva = dgt_carga_tabla(&m_series, tt, escaleras(), numero, m_norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    dgt_libera_tabla(tt, t);
    *m_ptabla = nueva;
    rehace_listas();
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    return dgtrelo_numero_libre(t->diametros.serie, m_norma, tipo_tabla(), titulo);
}

// ---------------------------------------------------------------- buttons

static void boton_diametros(qdlog)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = diametros();
    if (t == NULL || s == NULL) return;
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (const tab_cada_t &p : {t->lista.losas[i].base, t->lista.losas[i].ref})
            if (p.cada != 0 && p.indDiam < s->numDiams) usados[p.indDiam] = 1;
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) == 1) {
        for (uint16_t d = 0; d < s->numDiams; d++) {
            if (!usados[d] || dgt_posicion_diametro(&t->diametros, d) != USHRT_MAX) continue;
            for (uint16_t i = t->numEntradas; i-- > 0;) {
                const tab_ent_losas_t &e = t->lista.losas[i];
                if ((e.base.cada != 0 && e.base.indDiam == d) || (e.ref.cada != 0 && e.ref.indDiam == d))
                    borra_linea(i);
            }
        }
        rehace_listas();
        rellena_diametros();
        m_modificada = CIERTO;
    }
}

static void botones_lista(qdlog dlg, int16_t id)
{
    m_modificada = CIERTO;
    tabla_armado_t *t = tabla();
    if (t == NULL) return;
    const uint16_t g = grupo_actual();
    switch (id) {
    case ID_MAS_GRUPO: {
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(dgtpanta_grupo_t));
        dgtpanta_grupo_t &n = armBase[numArmBase];
        n.cada = 0;
        n.indDiam = primer_diametro();
        n.inic = n.fin = t->numEntradas;
        numArmBase++;
        redefine_grupos(5);
        muestra_grupo((uint16_t)(numArmBase - 1), CIERTO, 0);
        break;
    }
    case ID_MENOS_GRUPO: {
        if (g == USHRT_MAX) return;
        const uint16_t n = (uint16_t)(armBase[g].fin - armBase[g].inic);
        for (uint16_t k = 0; k < n; k++) borra_linea(armBase[g].inic);
        desplaza_grupos(g, -(int)n, FALSO);
        h2_BorraElemento((void **)&armBase, numArmBase, g, sizeof(dgtpanta_grupo_t));
        numArmBase--;
        redefine_grupos(0);
        muestra_grupo(0, CIERTO, 0);
        break;
    }
    case ID_COPIA_GRUPO: {
        if (g == USHRT_MAX) return;
        const dgtpanta_grupo_t o = armBase[g];
        const uint16_t inic = t->numEntradas;
        for (uint16_t k = o.inic; k < o.fin; k++) {
            const tab_ent_losas_t e = *linea(k);
            inserta_linea(tabla()->numEntradas, e);
        }
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(dgtpanta_grupo_t));
        armBase[numArmBase] = {o.cada, o.indDiam, inic, tabla()->numEntradas};
        numArmBase++;
        redefine_grupos(0);
        muestra_grupo(0, CIERTO, 0);
        break;
    }
    case ID_MAS_LINEA:
    case ID_COPIA_LINEA: {
        if (g == USHRT_MAX) return;
        tab_ent_losas_t e = marcador(armBase[g]);
        if (id == ID_COPIA_LINEA) {
            const int16_t l = h_LineaEdListaItem(item(LI_LINEAS));
            if (l < 0 || armBase[g].inic + l >= armBase[g].fin) return;
            e = *linea((uint16_t)(armBase[g].inic + l));
        }
        inserta_linea(armBase[g].fin, e);
        desplaza_grupos(g, 1, CIERTO);
        muestra_grupo(g, CIERTO, 5);
        break;
    }
    case ID_MENOS_LINEA: {
        if (g == USHRT_MAX) return;
        const int16_t l = h_LineaEdListaItem(item(LI_LINEAS));
        if (l < 0 || armBase[g].inic + l >= armBase[g].fin) return;
        borra_linea((uint16_t)(armBase[g].inic + l));
        desplaza_grupos(g, -1, CIERTO);
        muestra_grupo(g, CIERTO, 0);
        break;
    }
    default: break;
    }
    (void)dlg;
}

int16_t dgtpanta_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        char titulo[DGTCOMUN_LONG_TITULO + 1];
        snprintf(titulo, sizeof titulo, "%s", t->nombre != NULL ? t->nombre : "");
        uint16_t num = t->numTabla;
        dgtcomun_gestiona_seleccion_tabla(dlg, it, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, titulo,
                                          &num, t->numEntradas, NULL, carga_tabla, valida_y_guarda,
                                          llena_tablas, numero_libre, m_indTablas, m_numTablas, &m_modificada,
                                          TXT(T_SIN_LINEAS));
        t = tabla();
        if (id == ID_TITULO) {
            if (t->nombre != NULL) cad_libera(t->nombre);
            t->nombre = cad_duplica(titulo);
        }
        if (num != t->numTabla && id != ID_TABLAS) rehace_listas();
        t->numTabla = num;
    } else if (id == LI_GRUPOS) {
        const uint16_t g = grupo_actual();
        if (g != USHRT_MAX) muestra_grupo(g, FALSO, 0);
    } else if (id >= ID_MAS_GRUPO && id <= ID_COPIA_LINEA) {
        botones_lista(dlg, id);
    } else if (id == ID_DIAMETROS) {
        boton_diametros(dlg);
    }
    return 1;
}

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    if (col == 1) {
        dgtpanta_accion_diametro(dlg, lista, lin, col);
        fuera_de_columna_0(lista);
    }
}

static void dibuja(qdlog)
{
    fuera_de_columna_0(item(LI_GRUPOS));
    fuera_de_columna_0(item(LI_LINEAS));
}

static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado <= 0) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return 0;
    }
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

uint16_t dgtpanta_num_grupos(void) { return numArmBase; }
const dgtpanta_grupo_t *dgtpanta_grupo(uint16_t i) { return i < numArmBase ? &armBase[i] : NULL; }
BOOL dgtpanta_modificada(void) { return m_modificada; }

// ---------------------------------------------------------------- the editor

int16_t dgtpanta_edita(tabla_armado_t **tabla, int32_t norma, int16_t tipo)
{
    ASERTO(tipo == TABPANT_PANTALLAS || tipo == TABPANT_ESCALERAS);
    if (tabla == NULL || *tabla == NULL) return 0;   // the job has no table of the kind
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_ptabla = tabla;
    m_tipo = tipo;
    m_norma = norma;
    m_series = datosRes_t{};
    m_series.numSeries = DatMater.numSeries;
    m_series.serie = DatMater.serie;
    m_modificada = (*tabla)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    libera_grupos();
    m_inic = m_fin = -1;
    const int16_t tt = tipo_tabla();
    tabla_armado_t *copia = dgt_copia_tabla(tt, *tabla);
    dgt_ordena_tabla(&m_series, tt, *tabla);
    construye_grupos();

    int16_t r = 0;
    m_dlg = res_LeeDialogo(DGTPANTA_RECURSOS, DGTPANTA_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    if (m_dlg != NULL) {
        if (tipo == TABPANT_ESCALERAS) dlg_SetTitulo(m_dlg, msg_texto(TAB_CATALOGO, 1717));
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtpanta_item);
        llena_tablas(m_dlg, item(ID_TABLAS), NULL, NULL);
        li_DefineLineas(item(LI_GRUPOS), (int16_t)numArmBase, celda_cb, cambia_celda_cb);
        li_SetFuncDobleClic(item(LI_GRUPOS), doble_clic);
        muestra_grupo(0, CIERTO, 0);
        li_SetFuncDobleClic(item(LI_LINEAS), doble_clic);
        dlg_OcultaItem(m_dlg, item(ID_POPUP_DIAMETROS));
        rellena_diametros();
        dgtcomun_botones_mas_menos(m_dlg, dgtpanta_item, LI_GRUPOS, ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO);
        dgtcomun_botones_mas_menos(m_dlg, dgtpanta_item, LI_LINEAS, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, (*tabla)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*tabla)->nombre);
        dlg_SetFuncDib(m_dlg, dibuja);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    if (r == 1) {
        rellena_grupos_vacios();
        dgt_libera_tabla(tt, copia);
        dgt_ordena_tabla(&m_series, tt, *tabla);
    } else {
        dgt_libera_tabla(tt, *tabla);
        *tabla = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    libera_grupos();
    msg_fin_textos();
    ASERTO_TEXTO((m_indTablas != NULL) == (m_numTablas != 0), m_indTablas != NULL ? "m_indTablas == NULL" : "m_indTablas != NULL");
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    m_ptabla = NULL;
    return r == 1 ? 1 : 0;
}
