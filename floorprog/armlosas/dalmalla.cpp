// dalmalla.cpp - the slab reinforcement of a floor (dalmalla.h).
#define MODULO_FUENTE "dalmalla (UNIDIR)"
#include "dalmalla.h"

#include <vector>

#include "atrib.h"
#include "confgce.h"
#include "dalagrup.h"
#include "dalbarra.h"
#include "dalbase.h"
#include "dalcotas.h"
#include "dalpunz.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "fal.h"
#include "ldib.h"
#include "planuni.h"
#include "listas.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "servplan.h"
#include "veassert.h"
#include "vplan.h"

// Draws a floor's slab reinforcement by walking its meshes, and each mesh by direction, alignment
// and face, handing the bar chains to the bar and grouping drawing. A null pen table means the
// screen, where the view options choose what is drawn; in a sheet the pens by layer choose. Both
// registered entries lead to the same floor routine, which readies the reference point files,
// draws mesh by mesh and ends with the punching reinforcement. The sheet entry without pens raises
// a shared flag that turns the walk into a measuring pass.
static long s_leidas = 0;
// Raised only for the length of one en_hoja call. While it is up, base labels, the preparation of
// position dimensions and the punching reinforcement are skipped.
static BOOL s_solo_medir = FALSO;   // the measured bars collected, nothing drawn

long dap_barras_leidas(void) { return s_leidas; }
void dap_reinicia_barras_leidas(void) { s_leidas = 0; }

// Chooses the steel by face and by foundation or other slab, so a waffle mesh takes the ordinary
// slab steels. Gives -1 without a job.
static int acero_de(const obra_t *obra, char IoS, int tipoMalla)
{
    if (obra == NULL) return -1;
    const BOOL cim = tipoMalla == ARM_LOSA_CIM;
    const material_t &m = IoS == 'S' ? (cim ? obra->acero_sup_losas_cimentacion : obra->acero_sup_losas)
                                     : (cim ? obra->acero_inf_losas_cimentacion : obra->acero_inf_losas);
    return m.indice;
}

BOOL dap_dibuja_malla(vplan_salida_t *salida, int nMalla, double angulo, double seno, double coseno, const BYTE *capas,
                      int tipoMalla, int32_t divEscala, planta_uni_t *planta)
{
    ASERTO_TEXTO(tipoMalla == ARM_LOSA_MACIZA || tipoMalla == ARM_LOSA_CIM || tipoMalla == ARM_RETI,
                 "tipoMalla == ARM_LOSA_MACIZA || tipoMalla == ARM_LOSA_CIM || tipoMalla == ARM_RETI");
    const obra_t *obra = planta != NULL ? pl_obra(planta) : NULL;
    if (obra == NULL || obra->nombre == NULL) return FALSO;
    int nLosas = 0, nH = 0, nV = 0, agru[4] = {};
    // Opened before the graphics state is saved, so this early return has nothing to restore. agru
    // receives the number of groupings for each direction and face.
    if (!fal_abre_fichero(obra->nombre, nMalla, 'L', &nLosas, &nH, &nV, agru)) return FALSO;
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    const BOOL pantalla = capas == NULL;
    dal_parametros_t p = {};
    p.salida = salida, p.modo = DAL_DIBUJAR, p.angulo = angulo, p.seno = seno, p.coseno = coseno;
    p.capas = capas, p.tipoMalla = tipoMalla, p.nPaquetes = 1, p.nMalla = nMalla, p.planta = planta;
    p.divEscala = divEscala > 0 ? divEscala : 1;
    if (pantalla) {
        // XOR in colour 10, as the floor program's marks; the plan drawing
        // has already clipped the screen to its drawing zone
        gguardar();
        gmodo_xor();
        gcolor(10);
        p.separacion = dal_separacion_pantalla(tipoMalla), p.desplazamiento = 0;
        // A measuring pass comes without pens and so takes this screen branch; it asks for marks
        // even when no mark list exists.
        p.marcas = dap_hay_marcas() || s_solo_medir ? 2 : 0;
    } else {
        p.separacion = tipoMalla == ARM_RETI ? 0.05 : 0.01, p.desplazamiento = 0.05;
        p.marcas = dap_hay_marcas() ? 1 : 0;
    }
    BOOL bien = CIERTO;
    for (char HoV : {'H', 'V'}) {
        // Without view options (o NULL) both directions and both faces are shown; the switches can
        // only take away.
        if (pantalla && o != NULL && !(HoV == 'H' ? o->ver_longitudinales : o->ver_transversales)) continue;
        const int n = HoV == 'H' ? nH : nV;
        // the slabs' base reinforcement labels of each face
        for (char IoS : {'I', 'S'}) {
            if (s_solo_medir || (pantalla && o != NULL && !(IoS == 'I' ? o->ver_inferiores : o->ver_superiores)))
                continue;
            if (pantalla ? o != NULL && !o->ver_armaduras_base : capas[dap_capa_base(IoS, HoV)] == 0) continue;
            dap_texto_armadura_base(salida, angulo, seno, coseno, p.separacion, HoV, IoS, pl_panyos(planta), nMalla,
                                    capas, pantalla ? -1 : dap_capa_base(IoS, HoV), tipoMalla, p.divEscala);
        }
        // The break below leaves only the face loop. Testing bien here ends the alignments of this
        // direction, and keeps those of the next one from being read.
        for (int a = 0; a < n && bien; a++)
            for (char IoS : {'I', 'S'}) {
                if (pantalla && o != NULL && !(IoS == 'I' ? o->ver_inferiores : o->ver_superiores)) continue;
                const int capa = dap_capa(IoS, HoV, FALSO, EL_ARMLOS_HI);
                const BOOL barras = pantalla ? o == NULL || o->ver_armaduras_refuerzo : capas[capa] != 0;
                if (!barras) continue;
                fal_t *lista = NULL;
                int num = 0;
                if (!fal_lee_barras_alineacion(a, HoV, IoS, &lista, &num, FALSO, NULL)) {
                    bien = FALSO;   // a damaged chain: the mesh stops here
                    break;
                }
                s_leidas += num;
                p.HoV = HoV, p.IoS = IoS, p.nAlin = a, p.acero = acero_de(obra, IoS, tipoMalla);
                p.capa_barras = pantalla ? -1 : capa;
                p.capa_textos = pantalla ? -1 : dap_capa(IoS, HoV, FALSO, EL_TARMLOS_HI);
                // The chain belongs to this loop: it is drawn first and freed right after, before
                // the groupings load chains of their own.
                dal_dibuja_barras_alineacion(lista, &p, NULL);
                fal_libera_barras(lista);
                // the groupings of this face, with the first alignment; a
                // waffle mesh whose grouped bars are shown one by one has
                // them drawn with its alignments
                const BOOL agrupadas = o != NULL && o->reticular_agrupadas[pantalla ? 1 : 0];
                // Groupings belong to the whole mesh and face, not to one alignment, so they are
                // drawn only on the pass of alignment 0; otherwise they would be repeated for each
                // alignment.
                if (a != 0 || (agrupadas && tipoMalla == ARM_RETI)) continue;
                // Counts are stored as H/I 0, H/S 1, V/I 2, V/S 3, and groupings are numbered from
                // 1. For V and S the index is 2 + 1 = 3.
                for (int g = 1; g <= agru[(HoV == 'H' ? 0 : 2) + (IoS == 'I' ? 0 : 1)]; g++) {
                    fal_t *cadena = NULL;
                    int miembros = 0, grupoI = 0, grupoD = 0;
                    if (fal_lee_agrupacion(g, HoV, IoS, &cadena, &miembros, &grupoI, &grupoD)) {
                        // p is shared by the whole mesh, so the grouping number is set only around
                        // this call and put back to 0 for the alignments that follow.
                        p.nAgrupacion = g;
                        dal_dibuja_agrupaciones(cadena, &p, grupoI, grupoD, NULL);
                        p.nAgrupacion = 0;
                    }
                    // Runs after a failed read too, which is why cadena starts as NULL for each
                    // grouping.
                    fal_libera_barras(cadena);
                }
            }
    }
    fal_cierra_fichero();
    // Pairs with gguardar above. A damaged chain also gets here, because it leaves the loops by
    // bien and not by a return.
    if (pantalla) greponer();
    return bien;
}

void dap_dibuja_armado_losas(vplan_salida_t *salida, planta_uni_t *planta, const BYTE *capas, int32_t divEscala)
{
    if (planta == NULL) return;
    if (salida == NULL && capas == NULL) salida = vplan_salida_actual();   // the screen's channel for the labels
    const opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    lista_t *panyos = pl_panyos(planta);
    // with every bar view off on screen no mesh is read; the punching
    // reinforcement has its own switch
    const BOOL barras = capas != NULL || o == NULL ||
                        ((o->ver_armaduras_base || o->ver_armaduras_refuerzo) &&
                         (o->ver_longitudinales || o->ver_transversales) && (o->ver_superiores || o->ver_inferiores));
    // position dimensions measure from the alignments' reference points of
    // the slab results: without them none are drawn
    BOOL abiertos = FALSO;
    if (barras && !s_solo_medir) {
        BOOL cotas = FALSO;
        if (capas == NULL) cotas = o != NULL && o->acotar_posicion;
        else
            for (char HoV : {'H', 'V'})
                for (char IoS : {'I', 'S'}) cotas = cotas || capas[dap_capa(IoS, HoV, FALSO, EL_COTASLOSAS_HI)] != 0;
        const obra_t *obra = pl_obra(planta);
        // Files that are already open are used and left open. abiertos records that they were
        // opened here, so only then are they closed after the meshes.
        if (cotas && !ldib_ficheros_abiertos()) {
            abiertos = obra != NULL && obra->nombre != NULL && ldib_abre_ficheros_geometria(obra->nombre) == 1;
            if (!abiertos) dal_suspende_cotas(CIERTO);
        }
    }
    if (barras) {
        dap_lee_patalos();
        dal_olvida_opciones_longitud();   // the options may have changed since the last drawing
        // Each entry packs two numbers: the slab's position in the list, from 1, in the high 16
        // bits and the mesh number in the low 16. For example 0x00030007 is mesh 7 with the angle
        // and type of the third slab.
        const std::vector<uint32_t> mallas = dap_lista_mallas(panyos, CIERTO, capas == NULL);
        std::vector<panyo_t *> lugares;
        // The list is copied into a vector so that a position can be looked up directly; position
        // 1 is lugares[0].
        for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
            lugares.push_back(static_cast<panyo_t *>(l_dato(n)));
        for (uint32_t e : mallas) {
            const uint32_t lugar = e >> 16;
            if (lugar == 0 || lugar > lugares.size()) continue;
            panyo_t *pa = lugares[lugar - 1];
            int tipo = pa_lo_tipo_armado(pa);
            // dap_dibuja_malla asserts one of these three types, so a slab of another type is
            // drawn as a solid slab.
            if (tipo != ARM_LOSA_MACIZA && tipo != ARM_LOSA_CIM && tipo != ARM_RETI) tipo = ARM_LOSA_MACIZA;
            // The result is not looked at, so a mesh that cannot be read does not stop the
            // following ones.
            dap_dibuja_malla(salida, (int)(e & 0xFFFF), pa_angulo(pa), pa_seno(pa), pa_coseno(pa), capas, tipo,
                             divEscala, planta);
        }
    }
    if (abiertos) ldib_cierra_ficheros();
    // Lifts the suspension whether or not it was set above, so it cannot last into the next
    // drawing.
    dal_suspende_cotas(FALSO);
    if (!s_solo_medir) dap_dibuja_punzonamiento(salida, panyos, capas, 0, FALSO, divEscala, planta);
}

static void en_pantalla(vplan_salida_t *salida, planta_uni_t *planta) { dap_dibuja_armado_losas(salida, planta, NULL, 1); }

// A sheet's slab reinforcement; without pens, the measured bars of the
// floor collected with the screen's views and nothing drawn.
static void en_hoja(vplan_salida_t *salida, planta_uni_t *planta, const BYTE *plumas, const defplano_planta_t *, int16_t,
                    int32_t divEscala)
{
    s_solo_medir = plumas == NULL;
    dap_dibuja_armado_losas(salida, planta, plumas, divEscala);
    s_solo_medir = FALSO;
}

void dap_registra(void)
{
    // The current table is copied and a single slot replaced before registering, so the slots
    // filled by others keep their values. The sheet services below are handled the same way.
    dp_capas_t c = *dp_capas();
    c.armado_losas = en_pantalla;
    dp_registra_capas(&c);
    sp_servicios_t s = *sp_servicios();
    s.dibuja_armados = en_hoja;
    sp_registra_servicios(&s);
}
