// velkcapa.cpp - the layer tables of the plan kinds (velkcapa.h).
#define MODULO_FUENTE "velkcapa (PLANOS)"
#include "velkcapa.h"

#include <cstdio>
#include <cstring>

#include "planos.h"
#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the kinds */

typedef struct componente_defecto_t {
    // codigo identifies the component and is also the message number of its name; msgCapa is the
    // message number of its default layer name, and color its default colour.
    int16_t codigo, msgCapa, color;
} componente_defecto_t;

typedef struct grupo_defecto_t {
    // grupo is the message number of the group's name. The group owns the num consecutive rows of
    // COMPONENTES that start at primero.
    int16_t tipo, grupo, num, primero;   // primero: the group's first row of COMPONENTES
} grupo_defecto_t;

// The position of a row matters: GRUPOS refers to rows by index, so adding or removing one shifts
// primero for every group after it. A code may appear under several kinds with its own default, as
// 1543 does with colour 4 in kind 21 and colour 1 in kind 32767. It has to be unique only within
// one kind, since a search looks through the table of a single kind and stops at the first match.
static const componente_defecto_t COMPONENTES[] = {
    {1436, 1437, 1}, {1438, 1439, 2}, {1440, 1441, 3}, {1442, 1443, 4}, {1444, 1445, 4}, {1447, 1448, 3},
    {1449, 1450, 2}, {1451, 1452, 8}, {1454, 1455, 1}, {1456, 1457, 4}, {1458, 1459, 4}, {1460, 1461, 3},
    {1462, 1463, 2}, {1464, 1465, 5}, {2300, 2301, 1}, {2302, 2303, 4}, {2304, 2305, 3}, {347, 348, 1},
    {349, 350, 2}, {351, 352, 2}, {353, 354, 4}, {355, 356, 3}, {358, 359, 5}, {360, 361, 6}, {362, 363, 1},
    {364, 365, 3}, {366, 367, 2}, {368, 369, 3}, {631, 632, 3}, {371, 372, 7}, {373, 374, 7}, {375, 376, 7},
    {377, 378, 4}, {379, 380, 7}, {876, 877, 7}, {878, 879, 7}, {381, 382, 7}, {880, 881, 7}, {1494, 1495, 7},
    {1079, 1080, 3}, {384, 385, 3}, {386, 387, 7}, {388, 389, 3}, {390, 391, 7}, {392, 393, 9}, {394, 395, 9},
    {396, 397, 9}, {398, 399, 9}, {400, 401, 9}, {403, 404, 3}, {405, 406, 3}, {407, 408, 3}, {409, 410, 3},
    {412, 413, 4}, {414, 415, 4}, {428, 429, 5}, {430, 431, 5}, {662, 663, 5}, {882, 883, 5}, {416, 417, 4},
    {418, 419, 4}, {1466, 1467, 5}, {1468, 1469, 5}, {1470, 1471, 5}, {1472, 1473, 5}, {420, 421, 4}, {422, 423, 4},
    {1474, 1475, 5}, {1476, 1477, 5}, {1478, 1479, 5}, {1480, 1481, 5}, {424, 425, 4}, {426, 427, 4},
    {1482, 1483, 5}, {1484, 1485, 5}, {1486, 1487, 5}, {1488, 1489, 5}, {1777, 1778, 4}, {1779, 1780, 4},
    {1793, 1794, 5}, {1795, 1796, 5}, {1797, 1798, 5}, {1799, 1800, 5}, {1781, 1782, 4}, {1783, 1784, 4},
    {1801, 1802, 5}, {1803, 1804, 5}, {1805, 1806, 5}, {1807, 1808, 5}, {1785, 1786, 4}, {1787, 1788, 4},
    {1809, 1810, 5}, {1811, 1812, 5}, {1813, 1814, 5}, {1815, 1816, 5}, {1789, 1790, 4}, {1791, 1792, 4},
    {1817, 1818, 5}, {1819, 1820, 5}, {1821, 1822, 5}, {1823, 1824, 5}, {2345, 2346, 7}, {2344, 2347, 3},
    {2341, 2349, 3}, {526, 2350, 9}, {539, 2351, 9}, {901, 2352, 9}, {2343, 2353, 9}, {2355, 2356, 9},
    {1944, 2357, 9}, {433, 434, 2}, {435, 436, 2}, {437, 438, 7}, {2254, 2259, 12}, {2255, 2260, 14},
    {2256, 2261, 10}, {2257, 2263, 13}, {2266, 2267, 6}, {1512, 1513, 3}, {1514, 1515, 3}, {1516, 1517, 3},
    {1519, 1520, 2}, {1521, 1522, 3}, {1524, 1525, 3}, {1526, 1527, 5}, {1528, 1529, 4}, {1530, 1531, 3},
    {1532, 1533, 3}, {1534, 1535, 3}, {2186, 2187, 3}, {2188, 2189, 3}, {2190, 2191, 3}, {2192, 2193, 3},
    {2194, 2195, 3}, {1537, 1538, 3}, {1539, 1540, 2}, {1541, 1542, 2}, {1562, 1563, 5}, {347, 348, 1},
    {349, 350, 2}, {351, 352, 2}, {355, 356, 3}, {460, 461, 8}, {463, 464, 2}, {465, 466, 7}, {467, 468, 7},
    {469, 470, 7}, {471, 472, 5}, {834, 835, 8}, {476, 477, 4}, {478, 479, 4}, {480, 481, 7}, {482, 483, 8},
    {1092, 1093, 8}, {485, 486, 8}, {487, 488, 8}, {2300, 2301, 1}, {2302, 2303, 4}, {2304, 2305, 3},
    {1056, 1057, 3}, {347, 348, 1}, {349, 350, 2}, {351, 352, 2}, {353, 354, 4}, {355, 356, 3}, {358, 359, 5},
    {360, 361, 6}, {362, 363, 1}, {364, 365, 3}, {366, 367, 2}, {368, 369, 3}, {631, 632, 3}, {371, 372, 7},
    {373, 374, 7}, {375, 376, 7}, {379, 380, 7}, {876, 877, 7}, {878, 879, 7}, {381, 382, 7}, {880, 881, 7},
    {1494, 1495, 7}, {403, 404, 3}, {405, 406, 3}, {407, 408, 3}, {409, 410, 3}, {433, 434, 2}, {435, 436, 2},
    {437, 438, 7}, {490, 491, 3}, {492, 493, 2}, {1308, 1309, 2}, {1058, 1059, 2}, {2345, 2346, 7}, {450, 451, 1},
    {452, 453, 2}, {454, 455, 3}, {456, 457, 4}, {458, 459, 5}, {2306, 2307, 5}, {576, 577, 6}, {2308, 2309, 6},
    {578, 579, 7}, {580, 581, 8}, {582, 583, 9}, {2310, 2311, 10}, {2300, 2301, 1}, {2302, 2303, 4},
    {2304, 2305, 3}, {1436, 1437, 1}, {1438, 1439, 2}, {1440, 1441, 3}, {1442, 1443, 4}, {1444, 1445, 4},
    {1447, 1448, 3}, {1449, 1450, 2}, {1451, 1452, 8}, {1550, 1551, 7}, {2300, 2301, 1}, {2302, 2303, 4},
    {2304, 2305, 3}, {1436, 1437, 1}, {1442, 1443, 4}, {1444, 1445, 4}, {1451, 1452, 8}, {1735, 1736, 1},
    {1737, 1738, 2}, {467, 1739, 1}, {1741, 1742, 1}, {1743, 1744, 2}, {467, 1745, 1}, {485, 486, 8}, {487, 488, 8},
    {2044, 2045, 1}, {2046, 2047, 2}, {2048, 2049, 3}, {2050, 2051, 4}, {485, 486, 8}, {487, 488, 8},
    {1890, 1891, 1}, {1892, 1893, 2}, {467, 1894, 1}, {485, 486, 8}, {487, 488, 8}, {2001, 2002, 1},
    {2003, 2004, 2}, {467, 2006, 1}, {2019, 2020, 1}, {485, 486, 8}, {487, 488, 8}, {1911, 1912, 1},
    {1913, 1914, 2}, {1917, 1918, 3}, {1933, 1934, 4}, {1935, 1936, 5}, {1938, 1939, 5}, {1915, 1916, 1},
    {1940, 1941, 2}, {1942, 1943, 3}, {1944, 1945, 4}, {485, 486, 8}, {487, 488, 8}, {349, 350, 1}, {351, 352, 1},
    {2031, 2032, 2}, {1975, 2033, 1}, {1451, 1452, 1}, {2023, 2024, 2}, {2025, 2026, 1}, {2027, 2028, 3},
    {2029, 2030, 4}, {485, 486, 8}, {487, 488, 8}, {2143, 2160, 1}, {2144, 2161, 1}, {2145, 2162, 2},
    {2146, 2163, 3}, {2147, 2164, 4}, {2141, 2165, 2}, {604, 1511, 3}, {2140, 2166, 4}, {2168, 2169, 1},
    {2170, 2171, 1}, {347, 2172, 1}, {1451, 1511, 3}, {2173, 2174, 2}, {2122, 2175, 2}, {1446, 2176, 3},
    {2123, 2177, 3}, {2127, 1660, 3}, {2124, 2178, 3}, {2125, 2179, 3}, {2180, 2181, 4}, {2322, 2323, 4},
    {2268, 2269, 3}, {2270, 2271, 2}, {2272, 2273, 9}, {2274, 2275, 1}, {2276, 2277, 13}, {2044, 2045, 1},
    {2046, 2047, 2}, {2048, 2049, 3}, {1543, 1544, 4}, {796, 797, 1}, {798, 799, 2}, {1543, 1544, 1},
};

// The groups cover COMPONENTES without gaps: each primero is the previous primero plus the
// previous num. For example {0, 1446, 2, 5} takes rows 5 and 6, codes 1447 and 1449, and the next
// group starts at row 7. Groups of a kind enter its table in the order they have here. Kinds 16
// and 22 have an entry in TIPOS but no rows of their own.
static const grupo_defecto_t GRUPOS[] = {
    {0, 1435, 5, 0}, {0, 1446, 2, 5}, {0, 1451, 1, 7}, {0, 1453, 6, 8}, {0, 2299, 3, 14}, {1, 346, 5, 17},
    {1, 357, 7, 22}, {1, 370, 10, 29}, {1, 383, 10, 39}, {1, 402, 4, 49}, {1, 411, 24, 53}, {1, 1776, 24, 77},
    {1, 2339, 9, 101}, {1, 432, 8, 110}, {2, 1511, 3, 118}, {2, 1518, 2, 121}, {2, 1523, 11, 123},
    {2, 1536, 4, 134}, {3, 346, 5, 138}, {3, 462, 6, 143}, {3, 475, 5, 149}, {3, 484, 2, 154}, {3, 2299, 3, 156},
    {4, 346, 6, 159}, {4, 357, 7, 165}, {4, 370, 9, 172}, {4, 402, 4, 181}, {4, 432, 3, 185}, {4, 489, 4, 188},
    {4, 2339, 1, 192}, {5, 449, 4, 193}, {5, 584, 8, 197}, {5, 2299, 3, 205}, {6, 1435, 5, 208}, {6, 1446, 2, 213},
    {6, 1451, 1, 215}, {6, 1549, 1, 216}, {6, 2299, 3, 217}, {7, 1435, 3, 220}, {7, 1451, 1, 223},
    {10, 449, 2, 224}, {10, 467, 1, 226}, {11, 449, 2, 227}, {11, 467, 1, 229}, {11, 484, 2, 230},
    {12, 2053, 4, 232}, {12, 484, 2, 236}, {13, 449, 2, 238}, {13, 467, 1, 240}, {13, 484, 2, 241},
    {14, 449, 2, 243}, {14, 467, 2, 245}, {14, 484, 2, 247}, {15, 449, 6, 249}, {15, 467, 4, 255},
    {15, 484, 2, 259}, {17, 318, 6, 261}, {17, 186, 3, 267}, {17, 484, 2, 270}, {18, 2159, 8, 272},
    {19, 2120, 12, 280}, {20, 2207, 6, 292}, {21, 2237, 4, 298}, {32767, 795, 2, 302}, {32767, 1543, 1, 304},
};

// Ties each kind to its overrides file and to the message number of its title. The numbers have
// gaps (there is no 8 or 9), so a kind is searched for with tipo_indice and never used as an
// index.
static const struct {
    int16_t tipo;
    const char *fichero;
    int16_t titulo;   // 0: none
} TIPOS[] = {
    {0, "/usr/VELK/PLANOS/DESPILAR.CAP", 129},  {1, "/usr/VELK/PLANOS/PLANTA.CAP", 130},
    {2, "/usr/VELK/PLANOS/VIGAS.CAP", 135},     {3, "/usr/VELK/PLANOS/GRUNDEL.CAP", 306},
    {4, "/usr/VELK/PLANOS/REPLANT.CAP", 334},   {5, "/usr/VELK/PLANOS/PLORIX.CAP", 448},
    {6, "/usr/VELK/PLANOS/CUADPIL.CAP", 809},   {7, "/usr/VELK/PLANOS/CARGCIM.CAP", 857},
    {10, "/usr/VELK/PLANOS/PLACAS.CAP", 1734},  {11, "/usr/VELK/PLANOS/MUROS.CAP", 1740},
    {12, "/usr/VELK/PLANOS/MELDRA.CAP", 2052},  {13, "/usr/VELK/PLANOS/MENSULAS.CAP", 1889},
    {14, "/usr/VELK/PLANOS/STELMOX.CAP", 2000}, {15, "/usr/VELK/PLANOS/ESCALERA.CAP", 1910},
    {16, "/usr/VELK/PLANOS/TESTS.CAP", 0},      {17, "/usr/VELK/PLANOS/PUNZO.CAP", 2022},
    {18, "/usr/VELK/PLANOS/ENVOLVIG.CAP", 2159}, {19, "/usr/VELK/PLANOS/ETIQVIG.CAP", 2120},
    {20, "/usr/VELK/PLANOS/ALZMUR.CAP", 2207},  {21, "/usr/VELK/PLANOS/INSTLONG.CAP", 2237},
    {22, "/usr/VELK/PLANOS/CARGESP.CAP", 2316}, {CAPAS_COMUNES, "/usr/VELK/PLANOS/COMUN.CAP", 794},
};

static int tipo_indice(int16_t tipo)
{
    for (int i = 0; i < (int)(sizeof TIPOS / sizeof TIPOS[0]); i++)
        if (TIPOS[i].tipo == tipo) return i;
    // Callers must test for -1 before indexing TIPOS.
    return -1;
}

const char *capa_nombre_fichero(int16_t tipo)
{
    const int i = tipo_indice(tipo);
    if (i < 0) {
        ASERTO_TEXTO(FALSO, "tipo de plano con tabla de capas");
        return NULL;
    }
    // The path is a constant of the table and is not to be freed.
    return TIPOS[i].fichero;
}

// Returns a copy that the caller has to free; the tables keep these copies as their own strings.
static char *texto_entorno(int16_t n) { return msg_copia_texto_entorno((uint16_t)n, 0); }

/* ---------------------------------------------------------------- building */

void capa_inicia_capas(capas_t *capas, int16_t n)
{
    // Overwrites the fields without freeing what they held, so a table already filled must go
    // through capa_libera_capas first. With n = 0 the description is an empty string and not NULL,
    // which capa_anade_grupo asserts.
    capas->numGrupos = 0;
    capas->grupos = NULL;
    capas->descripcion = n > 0 ? texto_entorno(n) : cad_duplica("");
}

void capa_anade_grupo(capas_t *capas, int16_t n)
{
    ASERTO(capas->descripcion != NULL);
    ASERTO((capas->grupos == NULL) == (capas->numGrupos == 0));
    // The array grows by one and may move, so a pointer to a group taken before this call must not
    // be used after it.
    capas->grupos = static_cast<grupoCapas_t *>(mem_realloc(capas->grupos, (capas->numGrupos + 1u) * sizeof(grupoCapas_t)));
    grupoCapas_t *g = &capas->grupos[capas->numGrupos++];
    g->nomGrupo = texto_entorno(n);
    g->numComponentes = 0;
    g->componentes = NULL;
}

void capa_anade_componente(capas_t *capas, int16_t codigo, int16_t msgCapa, int16_t color)
{
    // A component needs a group to go into; without one the call asserts and adds nothing.
    if (capas->numGrupos == 0) {
        ASERTO(capas->numGrupos > 0);
        return;
    }
    // Components join the group added last, so each group has to be completed before the next one
    // is begun.
    grupoCapas_t *g = &capas->grupos[capas->numGrupos - 1];
    ASERTO((g->componentes == NULL) == (g->numComponentes == 0));
    g->componentes = static_cast<componenteCapa_t *>(
        mem_realloc(g->componentes, (g->numComponentes + 1u) * sizeof(componenteCapa_t)));
    componenteCapa_t *c = &g->componentes[g->numComponentes++];
    c->nomComponente = texto_entorno(codigo);
    c->nomCapa = texto_entorno(msgCapa);
    c->codigo = codigo;
    c->msgCapa = msgCapa;
    // Both start equal, which makes the colour count as unmodified until an override changes
    // color. colorDefecto must keep its value for that comparison to work.
    c->color = c->colorDefecto = color;
}

void capa_capas_por_defecto(int16_t tipo, capas_t *capas)
{
    const int i = tipo_indice(tipo);
    if (i < 0) {
        ASERTO_TEXTO(FALSO, "tipo de plano con tabla de capas");
        // An unknown kind still leaves a valid empty table, so the caller can search it and free
        // it as usual.
        capa_inicia_capas(capas, 0);
        return;
    }
    // The title comes from the kind asked for, even when the groups below are borrowed from
    // another kind.
    capa_inicia_capas(capas, TIPOS[i].titulo);
    const int16_t de = tipo == PLANO_CARGAS ? (int16_t)PLANO_PLANTA : tipo;   // the loads plan has the floor's
    for (const grupo_defecto_t &g : GRUPOS) {
        if (g.tipo != de) continue;
        capa_anade_grupo(capas, g.grupo);
        for (int k = 0; k < g.num; k++) {
            // The k-th component of the group is row primero + k: for the group {0, 1453, 6, 8}
            // these are rows 8 to 13.
            const componente_defecto_t &c = COMPONENTES[g.primero + k];
            capa_anade_componente(capas, c.codigo, c.msgCapa, c.color);
        }
    }
}

void capa_libera_capas(capas_t *capas)
{
    ASERTO((capas->grupos == NULL) == (capas->numGrupos == 0));
    for (uint16_t i = 0; i < capas->numGrupos && capas->grupos != NULL; i++) {
        grupoCapas_t *g = &capas->grupos[i];
        for (uint16_t j = 0; j < g->numComponentes && g->componentes != NULL; j++) {
            if (g->componentes[j].nomComponente != NULL) cad_libera(g->componentes[j].nomComponente);
            if (g->componentes[j].nomCapa != NULL) cad_libera(g->componentes[j].nomCapa);
        }
        if (g->componentes != NULL) mem_free(g->componentes);
        if (g->nomGrupo != NULL) cad_libera(g->nomGrupo);
    }
    if (capas->grupos != NULL) mem_free(capas->grupos);
    if (capas->descripcion != NULL) cad_libera(capas->descripcion);
    // Leaves the record empty, so freeing it again does nothing and it can be filled anew.
    capas->numGrupos = 0;
    capas->grupos = NULL;
    capas->descripcion = NULL;
}

void capa_copia_capas(capas_t *dest, const capas_t *src)
{
    // The destination must come in empty: its fields are overwritten and nothing they hold is
    // freed.
    ASERTO(dest->numGrupos == 0);
    ASERTO(dest->grupos == NULL);
    ASERTO(src->descripcion != NULL);
    dest->descripcion = cad_duplica(src->descripcion != NULL ? src->descripcion : "");
    dest->numGrupos = src->numGrupos;
    dest->grupos = src->numGrupos > 0
                       ? static_cast<grupoCapas_t *>(mem_calloc(src->numGrupos, sizeof(grupoCapas_t)))
                       : NULL;
    for (uint16_t i = 0; i < src->numGrupos; i++) {
        const grupoCapas_t *s = &src->grupos[i];
        grupoCapas_t *d = &dest->grupos[i];
        d->nomGrupo = cad_duplica(s->nomGrupo != NULL ? s->nomGrupo : "");
        d->numComponentes = s->numComponentes;
        d->componentes = s->numComponentes > 0
                             ? static_cast<componenteCapa_t *>(mem_calloc(s->numComponentes, sizeof(componenteCapa_t)))
                             : NULL;
        for (uint16_t j = 0; j < s->numComponentes; j++) {
            // The assignment brings over the numbers but also the source's string pointers. The
            // two lines after it replace those with copies; without them both tables would free
            // the same strings.
            d->componentes[j] = s->componentes[j];
            d->componentes[j].nomComponente = cad_duplica(s->componentes[j].nomComponente);
            d->componentes[j].nomCapa = cad_duplica(s->componentes[j].nomCapa);
        }
    }
}

/* ---------------------------------------------------------------- components */

BOOL capa_busca_componente(int16_t codigo, const capas_t *capas, uint16_t *grupo, uint16_t *componente)
{
    // The outputs are written only on a match, so callers give them initial values and look at the
    // result before using them.
    for (uint16_t i = 0; i < capas->numGrupos; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes; j++)
            if (capas->grupos[i].componentes[j].codigo == codigo) {
                *grupo = i;
                *componente = j;
                return CIERTO;
            }
    return FALSO;
}

const char *capa_datos_componente(int16_t codigo, const capas_t *capas, int32_t *color)
{
    // For a code that is not in the table the call asserts, returns NULL and leaves *color as the
    // caller set it.
    uint16_t g = 0, c = 0;
    const BOOL res = capa_busca_componente(codigo, capas, &g, &c);
    ASERTO(res);
    if (!res) return NULL;
    const componenteCapa_t *k = &capas->grupos[g].componentes[c];
    *color = (uint16_t)k->color;
    // The name still belongs to the table: it is valid until the table is freed or the layer
    // renamed, so whoever keeps it longer must duplicate it, as dcpcapa_inicializa does.
    return k->nomCapa;
}

BOOL capa_nombre_modificado(const componenteCapa_t *componente)
{
    // There is no stored flag: the name is compared with the default text fetched afresh, so a
    // layer renamed back to its default counts as unmodified again. A missing message is compared
    // as an empty string.
    char *defecto = texto_entorno(componente->msgCapa);
    const BOOL distinto = strcmp(defecto != NULL ? defecto : "", componente->nomCapa) != 0;
    if (defecto != NULL) msg_libera_copia(defecto);
    return distinto;
}

BOOL capa_color_modificado(const componenteCapa_t *componente) { return componente->color != componente->colorDefecto; }

void capa_cambia_nombre_capa(componenteCapa_t *componente, const char *texto)
{
    // The old name is freed before the new one is copied, so texto must not point to the
    // component's own name.
    if (componente->nomCapa != NULL) cad_libera(componente->nomCapa);
    componente->nomCapa = cad_duplica(texto);
}

/* ---------------------------------------------------------------- the overrides file */

// One block of pairs (names or colours): checked, and applied when aplica.
static BOOL lee_pares(tpl_lector_t *l, capas_t *capas, BOOL colores, BOOL aplica)
{
    int64_t n = 0;
    if (!tlec_entero_ln(l, 0, INT32_MAX, &n, colores ? "el n\xA3mero de colores" : "el n\xA3mero de nombres"))
        return FALSO;
    // Each pair takes two lines, so a count of 10 needs at least 20 more lines. Testing this first
    // refuses an impossible count before the loop starts. The count is held in 64 bits, so
    // doubling INT32_MAX does not overflow.
    if (n * 2 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%lld pares no caben en el resto del fichero", (long long)n);
    for (int64_t i = 0; i < n; i++) {
        int64_t codigo = 0;
        if (!tlec_entero_ln(l, 0, UINT16_MAX, &codigo, "el c\xA2" "digo del componente")) return FALSO;
        uint16_t g = 0, c = 0;
        // A code that this table does not have is no error: the pair's second line is still read,
        // to keep the reader in step, and then ignored.
        const BOOL hay = capa_busca_componente((int16_t)codigo, capas, &g, &c);
        if (colores) {
            int64_t color = 0;
            if (!tlec_entero_ln(l, INT32_MIN, INT32_MAX, &color, "el color")) return FALSO;
            if (hay && aplica && color >= 1 && color <= CAPA_MAX_COLOR)   // else skipped with its pair
                capas->grupos[g].componentes[c].color = (int16_t)color;
        } else {
            char nombre[TAM_LINEA_TPL];
            if (!tlec_linea(l, nombre, sizeof nombre, "el nombre de la capa")) return FALSO;
            // An empty name is passed over and the layer keeps the name it had.
            if (hay && aplica && nombre[0] != '\0') capa_cambia_nombre_capa(&capas->grupos[g].componentes[c], nombre);
        }
    }
    return CIERTO;
}

static BOOL lee_overrides(const char *texto, size_t tam, capas_t *capas, BOOL aplica, tpl_error_t *e)
{
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, "", e);
    int64_t version = 0;
    if (!tlec_entero_ln(&l, INT32_MIN, INT32_MAX, &version, "la versi\xA2n")) return FALSO;
    // Only this exact version is read; a lower number is refused just as a higher one is.
    if (version != CAPA_VERSION)
        return tlec_falla_en(&l, 1, "versi\xA2n %lld, posterior o desconocida", (long long)version);
    if (!tlec_salta_linea(&l)) return FALSO;   // the description, the catalog's wins
    // The order is that of capa_texto_capas, names and then colours. A failure in the names stops
    // the reading before the colours.
    return lee_pares(&l, capas, FALSO, aplica) && lee_pares(&l, capas, CIERTO, aplica);
}

BOOL capa_aplica_texto(const char *texto, size_t tam, capas_t *capas, char *motivo, size_t tamMotivo)
{
    tpl_error_t e = {};
    // With tamMotivo 0 the buffer is never touched, so motivo may then be NULL.
    if (tamMotivo > 0) motivo[0] = '\0';
    // checked whole first, so that a refused file changes nothing
    if (!lee_overrides(texto, tam, capas, FALSO, &e)) {
        if (tamMotivo > 0) snprintf(motivo, tamMotivo, "l\xA1nea %d: %s", (int)e.linea, e.motivo);
        return FALSO;
    }
    // The result can be ignored: the same text has just passed the same checks, and aplica only
    // decides whether values are stored.
    lee_overrides(texto, tam, capas, CIERTO, &e);
    return CIERTO;
}

void capa_lee_capas_usuario(int16_t tipo, capas_t *capas)
{
    // The defaults go in first, so the caller gets a complete table whatever happens to the
    // overrides. It must free the table with capa_libera_capas.
    capa_capas_por_defecto(tipo, capas);
    const int i = tipo_indice(tipo);
    // No file means that nothing was overridden, so this ends without a notice.
    if (i < 0 || !vdir_existe_fichero(TIPOS[i].fichero)) return;
    size_t tam = 0;
    char *texto = tpl_lee_bytes(TIPOS[i].fichero, &tam);
    char motivo[200];
    // This reason stands when the bytes cannot be read; once capa_aplica_texto is called it puts
    // its own in its place.
    snprintf(motivo, sizeof motivo, "%s", "no se puede leer");
    const BOOL ok = texto != NULL && capa_aplica_texto(texto, tam, capas, motivo, sizeof motivo);
    if (texto != NULL) mem_free(texto);
    if (!ok)
        aviso_interno("%s, %s; se usan las capas por defecto", FALSO, TIPOS[i].fichero, motivo);
}

char *capa_texto_capas(const capas_t *capas)
{
    tpl_texto_t t = {};
    // The counts are needed before the pairs, because each block opens with its count; hence a
    // first pass over the whole table.
    int32_t n = 0, m = 0;
    for (uint16_t i = 0; i < capas->numGrupos; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes; j++) {
            if (capa_nombre_modificado(&capas->grupos[i].componentes[j])) n++;
            if (capa_color_modificado(&capas->grupos[i].componentes[j])) m++;
        }
    ttex_printf(&t, "%d;\tVersion\n", CAPA_VERSION);
    ttex_printf(&t, "%s\n", capas->descripcion != NULL ? capas->descripcion : "");
    ttex_printf(&t, "%d;\tNombres de capas definidas por el usuario\n", (int)n);
    for (uint16_t i = 0; i < capas->numGrupos; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes; j++) {
            const componenteCapa_t *c = &capas->grupos[i].componentes[j];
            // The test has to be the one used for counting, or the count would not match the pairs
            // and the reader would lose its place.
            if (!capa_nombre_modificado(c)) continue;
            ttex_printf(&t, "%hd;\t%s\n", c->codigo, c->nomComponente);
            ttex_printf(&t, "%s\n", c->nomCapa);
        }
    ttex_printf(&t, "%d;\tColores definidos por el usuario\n", (int)m);
    for (uint16_t i = 0; i < capas->numGrupos; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes; j++) {
            const componenteCapa_t *c = &capas->grupos[i].componentes[j];
            if (!capa_color_modificado(c)) continue;
            // A component 1436 changed from colour 1 to 12 gives two lines: its code followed by
            // the component's name, then 12. The reader uses only the code from the first.
            ttex_printf(&t, "%hd;\t%s\n", c->codigo, c->nomComponente);
            ttex_printf(&t, "%hd\n", c->color);
        }
    // The caller owns the text and releases it with mem_free.
    return t.s;
}

// What the reader would skip or misread: a name that is empty or holds a
// line end, a colour outside 1..250.
static BOOL legible(const capas_t *capas)
{
    for (uint16_t i = 0; i < capas->numGrupos; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes; j++) {
            const componenteCapa_t *c = &capas->grupos[i].componentes[j];
            // The component's name is checked too, because it is written on the line of the code:
            // a line end inside it would add a line and put the following pairs out of step.
            if (c->nomCapa == NULL || c->nomComponente == NULL || strpbrk(c->nomCapa, "\r\n") != NULL ||
                strpbrk(c->nomComponente, "\r\n") != NULL || c->nomCapa[0] == '\0' || c->color < 1 ||
                c->color > CAPA_MAX_COLOR)
                return FALSO;
        }
    return capas->descripcion == NULL || strpbrk(capas->descripcion, "\r\n") == NULL;
}

BOOL capa_graba_capas_usuario(int16_t tipo, const capas_t *capas)
{
    const char *ruta = capa_nombre_fichero(tipo);
    if (ruta == NULL) return FALSO;
    // Checked before anything is written, so a refused table leaves the existing file as it was.
    if (!legible(capas)) {
        ASERTO_TEXTO(FALSO, "capas legibles: nombres de una l\xA1nea, colores de 1 a 250");
        return FALSO;
    }
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < capas->numGrupos && !hay; i++)
        for (uint16_t j = 0; j < capas->grupos[i].numComponentes && !hay; j++)
            hay = capa_nombre_modificado(&capas->grupos[i].componentes[j]) ||
                  capa_color_modificado(&capas->grupos[i].componentes[j]);
    // With nothing modified the overrides file is removed, and the next reading gives the plain
    // defaults. This counts as success.
    if (!hay) {
        if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
        return CIERTO;
    }
    char *texto = capa_texto_capas(capas);
    const size_t n = strlen(texto);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    // The text goes to a temporary file that replaces the real one only when complete, so a failed
    // write leaves the previous overrides in place.
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    const BOOL ok = fwrite(texto, 1, n, f) == n;
    mem_free(texto);
    if (!ok) {
        // On a short write the temporary file is closed and then deleted, and ruta is not touched.
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}
