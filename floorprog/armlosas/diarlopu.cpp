// diarlopu.cpp - shared services of the slab reinforcement drawing (diarlopu.h).
#define MODULO_FUENTE "diarlopu (UNIDIR)"
#include "diarlopu.h"

#include <algorithm>
#include <cstdlib>

#include "confgce.h"
#include "datmater.h"
#include "dibplant.h"
#include "listas.h"
#include "panyo.h"
#include "veassert.h"
#include "visarml.h"

// Gives the slab reinforcement drawing its layer numbers, diameter colours, mesh lists, bar marks
// and environment switches. The mark list and the hook override are static state shared by all
// callers. Marks are recorded only between dap_inicia_marcas and dap_libera_marcas; outside that
// span dap_posicion_barra answers 0.
static std::vector<dap_marca_t> s_marcas;
static BOOL s_hay_marcas = FALSO;
static int s_patalos = -1;

// The face index runs I-H 0, S-H 1, I-V 2, S-V 3. Family 41 for a predefined S-V bar gives 41 +
// 6*3 + 24 = 83. Normal layers fill 39 to 62 and predefined ones 63 to 86, so the two sets do not
// overlap.
int dap_capa(char IoS, char HoV, BOOL predeterminada, int indiceHI)
{
    ASERTO_TEXTO((IoS == 'I' || IoS == 'S') && (HoV == 'H' || HoV == 'V'),
                 "(IoS == 'I' || IoS == 'S') && (HoV == 'H' || HoV == 'V')");
    ASERTO_TEXTO(indiceHI >= EL_ARMLOS_HI && indiceHI <= EL_COTASAGRULOS_HI, "indiceHI");
    if (indiceHI < EL_ARMLOS_HI || indiceHI > EL_COTASAGRULOS_HI) indiceHI = EL_ARMLOS_HI;
    const int cara = (HoV == 'V' ? 2 : 0) + (IoS == 'S' ? 1 : 0);
    return indiceHI + 6 * cara + (predeterminada ? 24 : 0);
}

int dap_capa_base(char IoS, char HoV) { return EL_ARMBASE_HI + (HoV == 'V' ? 2 : 0) + (IoS == 'S' ? 1 : 0); }

int16_t dap_color_diametro(int acero, int indDiam)
{
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    int abs = 0;
    // A steel outside the table leaves the absolute index at 0, so the colour is that of the first
    // diameter.
    if (acero >= 0 && acero < DatMater.numAceros) abs = dmater_ind_diam_abs((uint16_t)acero, (uint16_t)indDiam);
    int16_t c = (int16_t)visarml_color(o, abs);
    if (c == 0) c = 7;   // the display layer's 16-colour correspondence
    else if (c == 7) c = 0;
    return c;
}

std::vector<uint32_t> dap_lista_mallas(lista_t *panyos, BOOL empaquetar, BOOL solo_visibles)
{
    std::vector<uint32_t> r;
    uint32_t lugar = 0;
    const BOOL parcial = solo_visibles && dp_vista_ampliada();
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        // Panels without a mesh are counted too, since callers use the place as a position in the
        // whole panel list.
        lugar++;
        const panyo_t *pa = static_cast<const panyo_t *>(l_dato(n));
        const uint32_t malla = pa_lo_malla(pa);
        if (malla == 0) continue;
        if (parcial) {
            punto_t a = {0, 0}, b = {0, 0};
            pa_caja(pa, &a, &b);
            // a panel whose extent is not known yet (no contour, no box) stays
            const BOOL conocida = a.x != b.x || a.y != b.y;
            if (conocida && !dp_caja_en_ventana(&s_ventana_min, &s_ventana_max, &a, &b)) continue;
        }
        if (!empaquetar) {
            r.push_back(lugar);
            continue;
        }
        // The list stays sorted on the low 16 bits. Mesh 7 first met at place 3 is stored as
        // 0x00030007, so both the mesh and the place must fit in 16 bits.
        auto i = std::lower_bound(r.begin(), r.end(), malla, [](uint32_t e, uint32_t m) { return (e & 0xFFFF) < m; });
        if (i != r.end() && (*i & 0xFFFF) == malla) continue;   // the first panel of a mesh wins
        r.insert(i, malla | (lugar << 16));
    }
    return r;
}

/* ---------------------------------------------------------------- bar marks */

void dap_inicia_marcas(void)
{
    s_marcas.clear();
    s_hay_marcas = CIERTO;
}
void dap_libera_marcas(void)
{
    s_marcas.clear();
    s_hay_marcas = FALSO;
}
BOOL dap_hay_marcas(void) { return s_hay_marcas; }
const std::vector<dap_marca_t> &dap_marcas(void) { return s_marcas; }

BOOL dap_posiciones_iguales(const dap_marca_t *a, const dap_marca_t *b)
{
    return a->indDiam == b->indDiam && a->longitud == b->longitud && a->pata1 == b->pata1 && a->pata2 == b->pata2 &&
           a->acero == b->acero;
}

// Equal bars are added to one mark and share its number. Marks are only appended until the list is
// cleared, so a number already given out stays valid.
int dap_posicion_barra(int cantidad, int indDiam, int longitud, int pataI, int pataD, BOOL no_juntar, int acero)
{
    if (!s_hay_marcas) return 0;
    dap_marca_t m = {(int16_t)cantidad, (int16_t)indDiam, (int16_t)longitud, 0, 0, (int16_t)acero,
                     (int16_t)(no_juntar ? 1 : 0)};
    // A single hook goes into pata1 whichever end it is on, so 0/15 and 15/0 share a mark. With
    // two hooks the order is kept, and 15/20 differs from 20/15.
    if (pataI > 0 && pataD > 0) m.pata1 = (int16_t)pataI, m.pata2 = (int16_t)pataD;
    else if (pataI > 0 || pataD > 0) m.pata1 = (int16_t)(pataI > 0 ? pataI : pataD);
    // A bar with no_juntar gets its own mark, and later bars skip that mark as well, even when all
    // their measures agree.
    if (!no_juntar)
        for (size_t i = 0; i < s_marcas.size(); i++)
            if (!s_marcas[i].no_juntar && dap_posiciones_iguales(&s_marcas[i], &m)) {
                s_marcas[i].cantidad = (int16_t)(s_marcas[i].cantidad + cantidad);
                return (int)i + 1;
            }
    s_marcas.push_back(m);
    return (int)s_marcas.size();
}

/* ---------------------------------------------------------------- switches */

int dap_patalos(void) { return s_patalos; }
// Values that do not fit a signed byte count as no override.
void dap_pon_patalos(int valor) { s_patalos = valor < -128 || valor > 127 ? -1 : valor; }
void dap_lee_patalos(void)
{
    const char *v = getenv("PATALOS");
    // atoi turns text that is not a number into 0, which is stored as an override of 0 and not as
    // none.
    if (v != NULL) dap_pon_patalos(atoi(v));
}

// The variable only has to exist; its value is not looked at. Each caller owns a cache starting at
// -1, so the environment is read once and later changes to it have no effect.
static BOOL variable(const char *nombre, int *cache)
{
    if (*cache < 0) *cache = getenv(nombre) != NULL ? 1 : 0;
    return *cache == 1;
}
BOOL dap_sin_redondeo(void)
{
    static int c = -1;
    return variable("NOREDONDEO_ARML", &c);
}
BOOL dap_sin_desplazamiento(void)
{
    static int c = -1;
    return variable("NODESPBARRAS", &c);
}
BOOL dap_sin_agrupacion_1(void)
{
    static int c = -1;
    return variable("NOAGRUDE1", &c);
}
