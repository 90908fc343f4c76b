// dgtablo.cpp - the editor of the job's flat-slab tables (dgtablo.h).
#define MODULO_FUENTE "dgtablo (TABLAARM)"

#include "dgtablo.h"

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
    T_CABECERA, T_SIN_BARRAS, T_GUARDAR, T_SIN_LINEAS, T_GRUPO_INCOMPLETO, T_NO_USADO_1, T_LINEA_SIN_REFUERZO,
    T_NO_USADO_2, T_CANTOS, T_LINEAS_IGUALES, T_GRUPOS_IGUALES, T_CANTO_FUERA
};
static const uint16_t s_textos[] = {371, 611, 369, 370, 612, 613, 614, 615, 616, 617, 618, 1058};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

#define SIN_DIAMETRO UCHAR_MAX
#define SIN_LIMITE 9.999

static datosRes_t *m_datosRes = NULL;
static int16_t m_tipo = 0;
static int32_t m_norma = 0;
static BOOL m_modificada = FALSO;
static dgtablo_grupo_t *armBase = NULL;
static uint16_t numArmBase = 0;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static int32_t m_inic = -1, m_fin = -1;
static qdlog m_dlg = NULL;

static tabla_armado_t *tabla(void)
{
    tabla_armado_t **slot = dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX);
    return slot != NULL ? *slot : NULL;
}
static tab_ent_losas_t *linea(uint16_t i)
{
    tabla_armado_t *t = tabla();
    ASERTO(t != NULL && i < t->numEntradas);
    return &t->lista.losas[i];
}
static const serie_diametros_t *diametros(void) { return dgtcomun_diametros_tabla(m_datosRes, m_tipo, USHRT_MAX); }

// Bar area per mm of spacing; 0 without bars.
static double cuantia(tab_cada_t p)
{
    if (p.cada == 0 || p.indDiam == SIN_DIAMETRO) return 0.0;
    const serie_diametros_t *s = diametros();
    if (s == NULL || p.indDiam >= s->numDiams) return 0.0;
    return s->diam[p.indDiam].area_m2 / p.cada;
}

// ---------------------------------------------------------------- forms

static void a_forma_editor(tabla_armado_t *t)
{
    for (uint16_t i = 0; t != NULL && i < t->numEntradas; i++)
        for (tab_cada_t *p : {&t->lista.losas[i].base, &t->lista.losas[i].ref})
            if (p->cada == 0) {
                ASERTO(p->indDiam == 0 || p->indDiam == SIN_DIAMETRO);
                p->indDiam = SIN_DIAMETRO;
            }
}

static void a_forma_guardada(tabla_armado_t *t)
{
    for (uint16_t i = 0; t != NULL && i < t->numEntradas; i++)
        for (tab_cada_t *p : {&t->lista.losas[i].base, &t->lista.losas[i].ref})
            if (p->cada == 0) {
                ASERTO(p->indDiam == SIN_DIAMETRO);
                p->indDiam = 0;
            }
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

static tab_ent_losas_t marcador(const dgtablo_grupo_t &g)
{
    tab_ent_losas_t e = {};
    e.base.cada = g.cada;
    e.base.indDiam = g.indDiam;
    e.ref.cada = 0;
    e.ref.indDiam = SIN_DIAMETRO;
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
    std::vector<dgtablo_grupo_t> v;
    double anterior = -1.0;
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const double c = cuantia(t->lista.losas[i].base);
        if (v.empty() || c != anterior) {
            dgtablo_grupo_t g = {t->lista.losas[i].base.cada, t->lista.losas[i].base.indDiam, i, i};
            v.push_back(g);
            anterior = c;
        }
        v.back().fin = (uint16_t)(i + 1);
    }
    numArmBase = (uint16_t)v.size();
    armBase = (dgtablo_grupo_t *)mem_calloc(numArmBase, sizeof(dgtablo_grupo_t));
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

// The table's diameters and a last entry for no bars.
static void rellena_diametros(void)
{
    tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    std::vector<uint16_t> v(t->diametros.indDiam, t->diametros.indDiam + t->diametros.numDiams);
    v.push_back(USHRT_MAX);
    const serie_diametros_t *s = diametros();
    dgtcomun_texto_diametros(m_dlg, item(ID_DIAMETROS), s, t->diametros.numDiams, t->diametros.indDiam,
                             TXT(T_CABECERA));
    dgtcomun_popup_diametros(m_dlg, item(ID_POPUP_DIAMETROS), s, (uint16_t)v.size(), v.data(), TXT(T_SIN_BARRAS));
}

static char s_celda[100];

static const char *nombre_diametro(uint8_t ind)
{
    if (ind == SIN_DIAMETRO) return "";
    return dgtcomun_nombre_diametro(m_datosRes, m_tipo, ind, USHRT_MAX);
}

const char *dgtablo_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (id == LI_GRUPOS) {
        ASERTO(lin >= 0 && lin < numArmBase);
        if (lin < 0 || lin >= numArmBase) return s_celda;
        const dgtablo_grupo_t &g = armBase[lin];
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

static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtablo_celda(id, lin, col); }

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

static void aviso_canto(void) { di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 10000.0); }

void dgtablo_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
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
        if (!lee_numero(texto, &v)) {
            e->cantoMin = 0.0;
            m_modificada = CIERTO;
        } else if (v < 0 || v >= 10000) {
            aviso_canto();
        } else if (v / 1000 < e->cantoMax) {
            e->cantoMin = v / 1000;
            m_modificada = CIERTO;
        }
    } else if (col == 4) {
        const BOOL numero = lee_numero(texto, &v);
        if (numero && (v < 0 || v >= 10000)) {
            aviso_canto();
        } else if (!numero || v == 0) {
            e->cantoMax = SIN_LIMITE;
            m_modificada = CIERTO;
        } else if (v / 1000 > e->cantoMin) {
            e->cantoMax = v / 1000;
            m_modificada = CIERTO;
        }
    }
}

static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    dgtablo_cambia_celda(id, lin, col, (const char *)dato);
}

// ---------------------------------------------------------------- diameter actions

static BOOL desde_teclado(void)
{
    qevt e = dlg_EventoActual();
    return e != NULL && e->tipo == _EVT_KEYB ? CIERTO : FALSO;
}

void dgtablo_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lista == NULL || col != 1) return;
    qitem pop = dlg_GetItem(dlg, ID_POPUP_DIAMETROS);
    const int16_t sinBarras = (int16_t)t->diametros.numDiams;   // the last row
    if (lista->id == LI_GRUPOS) {
        if (lin < 0 || lin >= numArmBase) return;
        dgtablo_grupo_t &g = armBase[lin];
        uint16_t pos = g.indDiam == SIN_DIAMETRO ? USHRT_MAX : dgt_posicion_diametro(&t->diametros, g.indDiam);
        const int16_t pre = pos == USHRT_MAX ? sinBarras : (int16_t)pos;
        pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre);
        const int16_t r = h_PopUpEnCelda(dlg, lista, pop);
        if (r >= 0 && r != pre) {
            if (r >= sinBarras) {
                g.indDiam = SIN_DIAMETRO;
                g.cada = 0;
                li_RedibujaCelda(lista, lin, 2);
            } else {
                g.indDiam = (uint8_t)t->diametros.indDiam[r];
            }
            aplica_base_grupo((uint16_t)lin);
            m_modificada = CIERTO;
        }
    } else if (lista->id == LI_LINEAS) {
        if (lin < 0 || m_inic + lin >= m_fin) return;
        tab_ent_losas_t *e = linea((uint16_t)(m_inic + lin));
        menu_t *m = (menu_t *)dlg_GetDatosItem(pop);
        if (m != NULL && m->nitems > 1) m->nitems--;   // no no-bars row for a line
        const uint16_t pos = e->ref.indDiam == SIN_DIAMETRO ? USHRT_MAX : dgt_posicion_diametro(&t->diametros, e->ref.indDiam);
        const int16_t pre = pos == USHRT_MAX ? 0 : (int16_t)pos;
        pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre);
        const int16_t r = h_PopUpEnCelda(dlg, lista, pop);
        if (m != NULL) m->nitems = (int16_t)(t->diametros.numDiams + 1);
        if (r >= 0 && r != pre) {
            ASERTO(r < sinBarras);
            if (r < sinBarras) {
                e->ref.indDiam = (uint8_t)t->diametros.indDiam[r];
                m_modificada = CIERTO;
            }
        }
    } else {
        return;
    }
    h_RedibujaLista(lista);
    if (desde_teclado()) li_MueveCelda(dlg, lista, 0, 1);
}

// ---------------------------------------------------------------- validation

BOOL dgtablo_valida(void)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return FALSO;
    for (uint16_t g = 0; g < numArmBase; g++) {
        if (armBase[g].inic == armBase[g].fin) {
            inserta_linea(armBase[g].fin, marcador(armBase[g]));
            desplaza_grupos(g, 1, CIERTO);
        }
        const BOOL sinCada = armBase[g].cada == 0, sinDiam = armBase[g].indDiam == SIN_DIAMETRO;
        if (sinCada != sinDiam) {
            di_DlogError(TXT(T_GRUPO_INCOMPLETO), 0, g + 1);
            return FALSO;
        }
    }
    // Equal base ratios: the first pair in (i, j) order, found by sorting.
    {
        std::vector<uint16_t> orden(numArmBase);
        for (uint16_t g = 0; g < numArmBase; g++) orden[g] = g;
        std::vector<double> c(numArmBase);
        for (uint16_t g = 0; g < numArmBase; g++) {
            tab_cada_t p = {armBase[g].cada, armBase[g].indDiam};
            c[g] = cuantia(p);
        }
        std::stable_sort(orden.begin(), orden.end(), [&](uint16_t a, uint16_t b) { return c[a] < c[b]; });
        uint16_t mi = USHRT_MAX, mj = USHRT_MAX;
        for (size_t k = 0; k < orden.size();) {
            size_t f = k + 1;
            while (f < orden.size() && c[orden[f]] == c[orden[k]]) f++;
            if (f - k > 1) {
                // within a run of equals, the lowest two indices are its first pair
                uint16_t a = orden[k], b = orden[k + 1];
                if (a < mi || (a == mi && b < mj)) {
                    mi = a;
                    mj = b;
                }
            }
            k = f;
        }
        if (mi != USHRT_MAX) {
            di_DlogError(TXT(T_GRUPOS_IGUALES), 0, mi + 1, mj + 1);
            return FALSO;
        }
    }
    for (uint16_t g = 0; g < numArmBase; g++) {
        for (uint16_t e = armBase[g].inic; e < armBase[g].fin; e++) {
            const tab_ent_losas_t *le = linea(e);
            const int ne = e - armBase[g].inic + 1;
            if (le->ref.cada == 0 || le->ref.indDiam == SIN_DIAMETRO) {
                di_DlogError(TXT(T_LINEA_SIN_REFUERZO), 0, ne);
                return FALSO;
            }
            if (le->cantoMin > le->cantoMax) {
                di_DlogError(TXT(T_CANTOS), 0, g + 1, ne);
                return FALSO;
            }
            for (uint16_t f = (uint16_t)(e + 1); f < armBase[g].fin; f++) {
                const tab_ent_losas_t *lf = linea(f);
                if (cuantia(le->ref) == cuantia(lf->ref) && le->cantoMin <= lf->cantoMax &&
                    le->cantoMax >= lf->cantoMin) {
                    di_DlogError(TXT(T_LINEAS_IGUALES), 0, g + 1, ne, f - armBase[g].inic + 1);
                    return FALSO;
                }
            }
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
    if (numero == USHRT_MAX) {
        if (!dgtablo_valida()) return -1;
        a_forma_guardada(t);
        dgt_ordena_tabla(m_datosRes, m_tipo, t);
        a_forma_editor(t);
        return 1;
    }
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    if (!dgtablo_valida()) return -1;
    a_forma_guardada(t);
    dgt_ordena_tabla(m_datosRes, m_tipo, t);
    dgt_guarda_tabla(m_datosRes, t, m_tipo, FALSO, numero, m_norma);
    a_forma_editor(t);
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
        char *ti = dgt_titulo_tabla(m_tipo, FALSO, i, m_norma, t->diametros.serie);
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
    tabla_armado_t *nueva = dgt_carga_tabla(m_datosRes, m_tipo, FALSO, numero, m_norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    dgt_libera_tabla(m_tipo, t);
    *dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX) = nueva;
    a_forma_editor(nueva);
    rehace_listas();
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    return dgtrelo_numero_libre(t->diametros.serie, m_norma, m_tipo, titulo);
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
            if (p.cada != 0 && p.indDiam != SIN_DIAMETRO && p.indDiam < s->numDiams) usados[p.indDiam] = 1;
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
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(dgtablo_grupo_t));
        dgtablo_grupo_t &n = armBase[numArmBase];
        n.cada = 0;
        n.indDiam = SIN_DIAMETRO;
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
        h2_BorraElemento((void **)&armBase, numArmBase, g, sizeof(dgtablo_grupo_t));
        numArmBase--;
        redefine_grupos(0);
        muestra_grupo(0, CIERTO, 0);
        break;
    }
    case ID_COPIA_GRUPO: {
        if (g == USHRT_MAX) return;
        const dgtablo_grupo_t o = armBase[g];
        const uint16_t inic = t->numEntradas;
        for (uint16_t k = o.inic; k < o.fin; k++) {
            const tab_ent_losas_t e = *linea(k);
            inserta_linea(tabla()->numEntradas, e);
        }
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(dgtablo_grupo_t));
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

int16_t dgtablo_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        char titulo[DGTCOMUN_LONG_TITULO + 1];
        snprintf(titulo, sizeof titulo, "%s", t->nombre != NULL ? t->nombre : "");
        uint16_t num = t->numTabla;
        dgtcomun_gestiona_seleccion_tabla(dlg, it, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, titulo,
                                          &num, t->numEntradas, m_datosRes, carga_tabla, valida_y_guarda,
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
        dgtablo_accion_diametro(dlg, lista, lin, col);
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

uint16_t dgtablo_num_grupos(void) { return numArmBase; }
const dgtablo_grupo_t *dgtablo_grupo(uint16_t i) { return i < numArmBase ? &armBase[i] : NULL; }
BOOL dgtablo_modificada(void) { return m_modificada; }

// ---------------------------------------------------------------- the editor

int16_t dgtablo_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    ASERTO(tipo >= TABLA_ARM_LOSAS_INF_NORMALES && tipo <= TABLA_ARM_LOSAS_SUP_CIMENTACION);
    if (tipo < TABLA_ARM_LOSAS_INF_NORMALES || tipo > TABLA_ARM_LOSAS_SUP_CIMENTACION || datosRes == NULL) return 0;
    tabla_armado_t **slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (slot == NULL || *slot == NULL) return 0;   // the job has no table of the kind
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_datosRes = datosRes;
    m_tipo = tipo;
    m_norma = norma;
    m_modificada = (*slot)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    libera_grupos();
    m_inic = m_fin = -1;
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *slot);
    a_forma_editor(*slot);
    dgt_ordena_tabla(datosRes, tipo, *slot);
    construye_grupos();

    int16_t r = 0;
    m_dlg = res_LeeDialogo(DGTABLO_RECURSOS, DGTABLO_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    if (m_dlg != NULL) {
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtablo_item);
        llena_tablas(m_dlg, item(ID_TABLAS), datosRes, NULL);
        li_DefineLineas(item(LI_GRUPOS), (int16_t)numArmBase, celda_cb, cambia_celda_cb);
        li_SetFuncDobleClic(item(LI_GRUPOS), doble_clic);
        muestra_grupo(0, CIERTO, 0);
        li_SetFuncDobleClic(item(LI_LINEAS), doble_clic);
        dlg_OcultaItem(m_dlg, item(ID_POPUP_DIAMETROS));
        rellena_diametros();
        dgtcomun_botones_mas_menos(m_dlg, dgtablo_item, LI_GRUPOS, ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO);
        dgtcomun_botones_mas_menos(m_dlg, dgtablo_item, LI_LINEAS, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, (*slot)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*slot)->nombre);
        dlg_SetFuncDib(m_dlg, dibuja);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (r == 1) {
        rellena_grupos_vacios();
        dgt_libera_tabla(tipo, copia);
        a_forma_guardada(*slot);
        dgt_ordena_tabla(datosRes, tipo, *slot);
    } else {
        dgt_libera_tabla(tipo, *slot);
        *slot = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    libera_grupos();
    msg_fin_textos();
    ASERTO((m_indTablas != NULL) == (m_numTablas != 0));
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    return r == 1 ? 1 : 0;
}
