// planuni.cpp - the floor-plan sheet.
// Mended: the plans written by sp_escribe_planta (the batch and current-group
// plan options) left out the group's annotations and its section and
// dimension lines (the default plan had no floor-section element); both are
// drawn now, the annotations on their own layers, the lines on layer 89.
#include "planuni.h"
#include "planunia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "alvplapa.h"
#include "alveopla.h"
#include "cargas.h"
#include "contorno.h"
#include "medivig.h"
#include "micono.h"
#include "ope.h"
#include "confgce.h"
#include "opsalveo.h"
#include "opgendib.h"
#include "planfpx.h"
#include "planta.h"
#include "planpil.h"
#include "planunip.h"
#include "plotvars.h"
#include "plumytam.h"
#include "recintos.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkcapa.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "planuni (DIBUJO)"

// Points to the plan type only while sp_dibuja_hoja runs: it is set there after the argument
// checks and put back to NULL before the quantities are taken. Code reached from the drawing calls
// can read it; outside a sheet it is NULL.
defplano_planta_t *vdef_plPlano = NULL;

static capas_t *s_capasPlanta = NULL, *s_capasReplanteo = NULL;

// Keeps the pointers without copying the tables, and nothing here frees them, so the caller must
// hold both tables until it passes others or NULL. With NULL for a kind, sp_plumas_plano reads the
// user's table anew for each sheet of that kind.
void sp_pon_capas(capas_t *planta, capas_t *replanteo)
{
    s_capasPlanta = planta;
    s_capasReplanteo = replanteo;
}

static BOOL arbas_tabla(void)
{
    // -1 means not asked yet. The environment is looked up on the first call and the answer kept
    // for the life of the process, so a variable set later has no effect. Its mere presence
    // counts, whatever its value.
    static int s_leido = -1;
    if (s_leido < 0) s_leido = getenv("ARBAS_TABLA") != NULL ? 1 : 0;
    return s_leido == 1;
}

/* ---------------------------------------------------------------- the default plan type */

static plano_elemento_t elemento(int16_t con, int16_t grosor, int16_t tamanyo)
{
    // One thickness fills both pen fields and one size all three text fields. elemento(1, 3, 2),
    // as used for the columns, gives con 1, thicknesses 3 and 3, and sizes 2, 2 and 2. The
    // initialiser goes by position, so it depends on the order of the structure's fields.
    plano_elemento_t e = {con, grosor, grosor, tamanyo, tamanyo, tamanyo};
    return e;
}

void sp_plano_por_defecto(defplano_planta_t *p)
{
    // Clearing first turns off each element not named below, among them punching, level changes,
    // bars, reinforcement and hollow-core edges. It also leaves ot_cargas at 0, which makes
    // sp_dibuja_cargas return at once. An element added to the structure therefore starts switched
    // off.
    memset(p, 0, sizeof *p);
    p->pilares = elemento(1, 3, 2);
    p->ejes = elemento(1, 0, 0);
    p->rayado = elemento(1, 1, 0);
    p->referencia = elemento(1, 2, 2);
    p->vigas = elemento(1, 2, 2);
    p->dimensiones = elemento(1, 1, 1);
    p->ref_brochales = elemento(1, 1, 1);
    p->ref_porticos = elemento(1, 1, 2);
    p->ejes_uni = elemento(1, 1, 0);
    p->cada_eje_uni = 1;
    p->ejes_reti = elemento(1, 1, 0);
    p->graf_losas = elemento(1, 1, 0);
    p->graf_huecos = elemento(1, 1, 0);
    p->num_y_tram = elemento(1, 0, 2);
    p->canto = elemento(1, 0, 1);
    p->articulaciones = elemento(1, 1, 0);
    p->vigas_incl = elemento(1, 2, 0);
    p->vigas_incl_txt = elemento(1, 0, 1);
    // Off, but with a size: sp_plumas_plano takes the base reinforcement's text height from here
    // without looking at con. The four direction elements stay cleared, so ABASE_PLANO on its own
    // gives rows 35 to 38 no pen.
    p->abase_altura = elemento(0, 0, 1);
    p->abase_dibujo = ABASE_PLANO;
    p->cargas = elemento(0, 0, 1);
    p->secc_forj = elemento(1, 1, 1);
    p->desnivel_o_cota = 1;
}

/* ---------------------------------------------------------------- pens */

typedef struct plumas_t {
    BYTE *plumas;
    int32_t a;   // the scale divisor
} plumas_t;

static BYTE grosor(const plumas_t *, int16_t g) { return plumytam_pluma_grosor(0, g); }

// The text pen of size t; *alto (when given) the height on the model.
static BYTE texto(const plumas_t *pp, int16_t t, float *alto)
{
    // The height that comes back is on paper, and multiplying by the divisor takes it to the
    // building's metres. A text 0.0025 high on a 1:50 sheet is stored as 0.125. Drawing code then
    // divides it again along with the coordinates.
    double h = 0;
    BYTE p = plumytam_altura_texto(pp->a, t, &h);
    if (alto != NULL) *alto = (float)(h * pp->a);
    return p;
}

static void reinforcement_groups(const plumas_t *pp, const defplano_planta_t *pl);

// Works in two passes: first a layer name and colour for each row that belongs on this kind of
// sheet, then the pens, where 0 means not drawn. It also sets the shared m_alt text heights, so
// those hold the values of the last sheet prepared. Both arrays need PLV_NUM_ELEMENTOS bytes, and
// plvElementos must exist beforehand.
void sp_plumas_plano(BYTE *plumas, BYTE *colores, defplano_planta_t *plano, int32_t divEscala, const replanteo_t *rp)
{
    ASERTO_PUNTERO(plvElementos);
    ASERTO_PUNTERO(plano);
    if (plvElementos == NULL || plano == NULL || plumas == NULL || colores == NULL) return;
    memset(plumas, 0, PLV_NUM_ELEMENTOS);
    memset(colores, 0, PLV_NUM_ELEMENTOS);
    // the kind's table the plans run keeps, else the kind's own for this sheet
    capas_t propiaPlanta = {}, propiaReplanteo = {};
    // A table is read here only when sp_pon_capas left none for this kind of sheet. Both local
    // tables start zeroed because both are released further down, whether or not they were read.
    if (rp == NULL && s_capasPlanta == NULL) capa_lee_capas_usuario(PLANO_PLANTA, &propiaPlanta);
    if (rp != NULL && s_capasReplanteo == NULL) capa_lee_capas_usuario(PLANO_REPLANTEO, &propiaReplanteo);
    std::set<std::string> usados;
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) {
        // Names left by an earlier sheet are dropped for every row, including rows this sheet does
        // not use. A row whose capa stays NULL after this loop loses its pen at the end of the
        // function.
        if (plvElementos[i].capa != NULL) cad_libera(plvElementos[i].capa);
        plvElementos[i].capa = NULL;
        const spMsgCapa_t &m = spMsgCapas[i];
        if (m.mensaje == 0) continue;
        ASERTO_TEXTO(m.tipo == SP_SOLO_PLANTA || m.tipo == SP_SOLO_REPLANTEO || m.tipo == SP_PLANTA_Y_REPLANTEO,
                     "tipo == SP_SOLO_PLANTA || tipo == SP_SOLO_REPLANTEO || tipo == SP_PLANTA_Y_REPLANTEO");
        // The type is tested as a bit mask, so a row carrying both bits gets a layer on either
        // kind of sheet.
        const BOOL en_hoja = rp != NULL ? (m.tipo & SP_SOLO_REPLANTEO) != 0 : (m.tipo & SP_SOLO_PLANTA) != 0;
        if (!en_hoja) continue;
        const capas_t *tabla = rp != NULL ? s_capasReplanteo : s_capasPlanta;
        if (tabla == NULL) tabla = rp != NULL ? &propiaReplanteo : &propiaPlanta;
        const char *nombre = NULL;
        // Colour for a row the table does not have: it cycles through 1 to 7, so row 0 gets 1, row
        // 6 gets 7 and row 7 gets 1 again.
        BYTE color = (BYTE)(1 + i % 7);
        uint16_t g = 0, k = 0;
        if (capa_busca_componente((int16_t)m.mensaje, tabla, &g, &k)) {
            nombre = tabla->grupos[g].componentes[k].nomCapa;
            color = (BYTE)tabla->grupos[g].componentes[k].color;
        }
        // valid in DXF and unique on the sheet
        std::string n = nombre != NULL && nombre[0] != '\0' ? nombre : "CAPA_" + std::to_string(i);
        // Each character outside the permitted set is replaced one for one, so "Muro 1" becomes
        // "Muro_1". Accented letters are replaced too, which can make two different names equal;
        // that is why the check for repeats comes after this step.
        for (char &c : n)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
                  c == '_'))
                c = '_';
        // Names are compared in upper case, so two that differ only in case count as the same.
        // With "Vigas" on row 6 and "VIGAS" on row 11, the first keeps its name and the second
        // becomes "VIGAS_11".
        std::string clave = n;
        for (char &c : clave) c = (char)toupper((unsigned char)c);
        if (usados.count(clave)) {
            n += "_" + std::to_string(i);
            clave += "_" + std::to_string(i);
        }
        usados.insert(clave);
        plvElementos[i].capa = cad_duplica(n.c_str());
        colores[i] = color;
    }
    capa_libera_capas(&propiaPlanta);   // the names were copied
    capa_libera_capas(&propiaReplanteo);
    const plumas_t pp = {plumas, divEscala > 0 ? divEscala : 1};
    const defplano_planta_t *p = plano;
    // F marks a floor sheet. In the tests of the form F ? p->x.con : rp->y, a floor sheet obeys
    // the plan type and a setting-out sheet its own options, while thicknesses and sizes come from
    // the plan type in both cases. rp may be read only where F is false, as it is NULL otherwise.
    const BOOL F = rp == NULL;
    BYTE *P = plumas;
    // This changes the caller's plan type, not a copy, so the choice of the table remains in it
    // after the sheet is done.
    if (arbas_tabla()) plano->abase_dibujo = ABASE_TABLA;
    // columns
    if (F || rp->pilares) {
        P[1] = P[2] = grosor(&pp, p->pilares.grosor);
        if (p->ejes.con) P[0] = grosor(&pp, p->ejes.grosor);
        if (p->rayado.con) P[3] = grosor(&pp, p->rayado.grosor);
        // On a setting-out sheet the column names need a pen when either names or sections are
        // asked for, since the label box contains the name as well. The section texts on row 5 get
        // theirs only with dim_pilares.
        if (F ? p->referencia.con : (rp->ref_pilares || rp->dim_pilares))
            P[4] = texto(&pp, p->referencia.tamanyo, &m_altRefPilares);
        if (!F && rp->dim_pilares) P[5] = texto(&pp, p->referencia.tamanyo, &m_altRefPilares);
    }
    // beams and slabs
    if (F || rp->vigas) {
        P[6] = grosor(&pp, p->vigas.grosor);
        if (p->int_desc.con) P[7] = grosor(&pp, p->int_desc.grosor);
        if (p->int_celosia.con) P[8] = grosor(&pp, p->int_celosia.grosor);
        if (p->articulaciones.con) P[10] = grosor(&pp, p->articulaciones.grosor);
        if (F ? p->dimensiones.con : (rp->dim_vigas || rp->numeracion_vigas))
            P[9] = texto(&pp, p->dimensiones.tamanyo, &m_altDimVigas);
        if (F ? p->ref_brochales.con : rp->ref_brochales)
            P[11] = texto(&pp, p->ref_brochales.tamanyo, &m_altRefBrochales);
        if (F ? p->ref_porticos.con : rp->ref_porticos)
            P[12] = texto(&pp, p->ref_porticos.tamanyo, &m_altRefPorticos);
        if (p->ejes_uni.con) {
            // Drawing each joist axis takes precedence: simbolo_uni matters only when cada_eje_uni
            // is 0, so the two rows never both get a pen.
            if (p->cada_eje_uni) P[EL_VTAS] = grosor(&pp, p->ejes_uni.grosor);
            else if (p->simbolo_uni) P[20] = grosor(&pp, p->ejes_uni.grosor);
        }
        if (p->ejes_reti.con) {
            P[23] = grosor(&pp, p->ejes_reti.grosor);
            if (p->casetones_reti) P[24] = grosor(&pp, p->ejes_reti.grosor2);
        }
        if (p->graf_losas.con) P[19] = grosor(&pp, p->graf_losas.grosor);
        if (p->graf_huecos.con) P[21] = grosor(&pp, p->graf_huecos.grosor);
        P[13] = texto(&pp, p->num_y_tram.tamanyo, &m_altNumLosas);
        if (F ? p->canto.con : rp->espesores) P[14] = texto(&pp, p->canto.tamanyo, &m_altCanto);
        if (F ? p->desnivel.con : rp->desniveles) {
            P[15] = grosor(&pp, p->desnivel.grosor);
            P[16] = texto(&pp, p->desnivel.tamanyo, &m_altDesnivel);
        }
        if (F && p->punzonamiento.con) {
            P[17] = grosor(&pp, p->punzonamiento.grosor);
            P[18] = texto(&pp, p->punzonamiento.tamanyo, &m_altPunzonamiento);
        }
        const BYTE base = texto(&pp, p->abase_altura.tamanyo, &m_altArmaduraBase);
        if (p->abase_dibujo == ABASE_PLANO || p->abase_dibujo == ABASE_AMBOS) {
            const plano_elemento_t *b[4] = {&p->abase_long_inf, &p->abase_long_sup, &p->abase_trans_inf,
                                            &p->abase_trans_sup};
            // The four directions sit on consecutive rows and share one text pen: k = 0 is row 35,
            // lower longitudinal, and k = 3 is row 38, upper transverse. With ABASE_TABLA this
            // block is skipped and the rows keep pen 0.
            for (int k = 0; k < 4; k++)
                if (b[k]->con) P[35 + k] = base;
        }
    }
    // floor sheets only: joist results, bars, slab reinforcement
    if (F) {
        if (p->cortantes.con) P[25] = texto(&pp, p->cortantes.tamanyo, &m_altMomentos);
        if (p->momentos.con) P[26] = texto(&pp, p->momentos.tamanyo, &m_altMomentos);
        // Shears and moments share one text height, and the moments' size wins when both are on
        // because it is read second. The reduced height must be worked out after both: a height of
        // 0.10 gives 0.065.
        if (p->cortantes.con || p->momentos.con) {
            P[27] = grosor(&pp, p->momentos.grosor);
            m_altMomentosRed = 0.65f * m_altMomentos;
        }
        if (p->long_vig.con) P[28] = texto(&pp, p->long_vig.tamanyo, &m_altLongViguetas);
        if (p->lin_maciz.con) P[29] = grosor(&pp, p->lin_maciz.grosor);
        if (p->barras.con) {
            P[30] = grosor(&pp, p->barras.grosor);
            P[34] = grosor(&pp, p->barras.grosor2);
        }
        if (p->barras_diam.con) P[31] = texto(&pp, p->barras_diam.tamanyo, &m_altBarras);
        // Bar diameters and total lengths share m_altBarras. The diameter's size has priority, so
        // the length's height goes to a local variable and is used only when diameters are off.
        if (p->barras_ltotal.con) {
            float h = 0;
            P[32] = texto(&pp, p->barras_ltotal.tamanyo, &h);
            if (!p->barras_diam.con) m_altBarras = h;
        }
        if (p->barras_lextr.con) P[33] = texto(&pp, p->barras_lextr.tamanyo, &m_altExtremosBarras);
        reinforcement_groups(&pp, p);
        // Called for the height alone; the pen it returns is not needed, as the hooks have no row
        // of their own here.
        if (p->aref_patillas.con) texto(&pp, p->aref_patillas.tamanyo, &m_altPatillas);
    }
    // hollow-core panels
    if (p->bordes_alveoplaca.con) {
        // The panel edges get a pen on both kinds of sheet; the panel texts, bars and distribution
        // below are for floor sheets. The three labels on row 96 share a pen and take the size of
        // alv_longitud, whichever of them is switched on.
        P[95] = grosor(&pp, p->bordes_alveoplaca.grosor);
        if (F) {
            if (p->alv_ver_ancho_alveoplaca.con || p->alv_referencia.con || p->alv_longitud.con)
                P[96] = texto(&pp, p->alv_longitud.tamanyo, NULL);
            if (p->longitud_placas_biseladas.con) P[97] = texto(&pp, p->longitud_placas_biseladas.tamanyo, NULL);
            if (p->alv_barras.con) P[98] = grosor(&pp, p->alv_barras.grosor);
            if (p->linea_arm_iguales.con) P[99] = grosor(&pp, p->linea_arm_iguales.grosor);
            if (p->alv_distribucion.con) P[100] = texto(&pp, p->alv_distribucion.tamanyo, NULL);
            if (p->rotulado_armados.con) {
                P[101] = texto(&pp, p->rotulado_armados.tamanyo, NULL);
                P[102] = texto(&pp, p->rotulado_armados.tamanyo2, NULL);
                P[103] = texto(&pp, p->rotulado_armados.tamanyo3, NULL);
            }
        }
    }
    // inclined beams, sections
    if (F || rp->pilares) {
        if (p->vigas_incl.con) P[87] = grosor(&pp, p->vigas_incl.grosor);
        if (p->vigas_incl_txt.con) P[88] = texto(&pp, p->vigas_incl_txt.tamanyo, &m_altVigasInclinadas);
    }
    if (F ? p->secc_forj.con : rp->secciones) {
        float h = 0;
        P[89] = grosor(&pp, p->secc_forj.grosor);
        texto(&pp, p->secc_forj.tamanyo, &h);
        m_altSecciones = h;
    }
    // a family is drawn only where its row has a layer on this sheet (rows
    // 16 and 18 have none of their own: they give the pens of the texts of
    // rows 15 and 17)
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++)
        if (spMsgCapas[i].mensaje != 0 && plvElementos[i].capa == NULL) P[i] = 0;
}

// Gives pens to eight reinforcement groups of six rows each, starting at row 39: the first four
// are aref, the last four apredet. Within a group the offsets are 0 bars, 1 their texts, 2 and 3
// the lines joining equal bars, 4 the position mark and 5 the distribution text.
static void reinforcement_groups(const plumas_t *pp, const defplano_planta_t *p)
{
    BYTE *P = pp->plumas;
    const BYTE r = p->armadura.con ? grosor(pp, p->armadura.grosor) : 0;
    BYTE s = 0;
    // Diameter and length texts share a pen and a height, and the diameter's size is preferred.
    // When both are off s stays 0, so the bars are drawn without texts.
    if (p->aref_diam.con) s = texto(pp, p->aref_diam.tamanyo, &m_altArmadura);
    else if (p->aref_long.con) s = texto(pp, p->aref_long.tamanyo, &m_altArmadura);
    const plano_elemento_t *g[8] = {&p->aref_long_inf,    &p->aref_long_sup,    &p->aref_trans_inf,
                                    &p->aref_trans_sup,   &p->apredet_long_inf, &p->apredet_long_sup,
                                    &p->apredet_trans_inf, &p->apredet_trans_sup};
    for (int k = 0; k < 8; k++) {
        // For k = 2, lower transverse, f is 51 and the group takes rows 51 to 56; the last group,
        // k = 7, takes rows 81 to 86. Row 87 belongs to the inclined beams, so a ninth group would
        // run into it.
        const int f = 39 + 6 * k;
        if (r) {
            if (g[k]->con) P[f] = r, P[f + 1] = s;
            if (p->aref_lin_igual.con) {
                P[f + 2] = grosor(pp, p->aref_lin_igual.grosor);
                P[f + 3] = grosor(pp, p->aref_lin_igual.grosor2);
            }
            if (p->aref_distribucion.con) P[f + 5] = texto(pp, p->aref_distribucion.tamanyo, &m_altDistribucion);
        }
        // Stands outside the test on r, so position marks get a pen even when the reinforcement
        // itself is switched off.
        if (p->aref_posicion.con) P[f + 4] = grosor(pp, p->aref_posicion.grosor);
    }
    if (p->aref_posicion.con) texto(pp, p->aref_posicion.tamanyo, &m_altPosicionArmadura);
}

/* ---------------------------------------------------------------- loads */

void sp_dibuja_cargas(vplan_salida_t *salida, planta_uni_t *planta, BYTE hipotesis, const defplano_planta_t *plano,
                      int32_t divEscala)
{
    if (plano == NULL || plano->ot_cargas != 1 || planta == NULL) return;
    const sp_servicios_t *sv = sp_servicios();
    double h = 0;
    // Here h stays a height on paper and is not multiplied by the divisor, unlike the heights that
    // texto stores. The load values are written at 1.5 * h: 0.002 gives 0.003.
    plumytam_altura_texto(divEscala, plano->cargas.tamanyo, &h);
    if (plano->cargas_puntuales.con == 1) {
        vplan_pon_capa(salida, 90);
        lista_t *l = pl_cargasp(planta);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            carga_puntual_t *c = static_cast<carga_puntual_t *>(l_dato(n));
            // Only loads of the requested hypothesis are drawn. A point load keeps its position in
            // elemento, so one without it has no place on the sheet and is passed over. The
            // drawing itself is a service that may not be installed, in which case nothing
            // appears.
            if ((BYTE)car_hipotesis(c) != hipotesis || c->elemento == NULL || sv->carga_puntual == NULL) continue;
            const punto_t *p = static_cast<const punto_t *>(c->elemento);
            sv->carga_puntual(salida, car_valor(c), divEscala, p->x, p->y, 1.5 * h, 90, h / 2);
        }
    }
    if (plano->cargas_lineales.con == 1) {
        vplan_pon_capa(salida, 91);
        const BYTE pluma = plumytam_pluma_grosor(0, plano->cargas_lineales.grosor);
        lista_t *l = pl_cargasl(planta);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            carga_lineal_t *c = static_cast<carga_lineal_t *>(l_dato(n));
            if ((BYTE)carl_hipotesis(c) != hipotesis || sv->carga_lineal == NULL) continue;
            sv->carga_lineal(salida, carl_valor(c), divEscala, carl_origen(c), carl_extremo(c), 1.5 * h, 91, pluma);
        }
    }
    if (plano->cargas_superficiales.con == 1) {
        vplan_pon_capa(salida, 92);
        const BYTE pluma = plumytam_pluma_grosor(0, plano->cargas_superficiales.grosor);
        lista_t *l = pl_cargass(planta);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            carga_superficial_t *c = static_cast<carga_superficial_t *>(l_dato(n));
            const contorno_carga_t *cc = static_cast<const contorno_carga_t *>(c->elemento);
            // the load's outline: the editors' kept list is empty for a load entered in the program
            lista_t *contorno = cc != NULL ? co_exterior(co_recinto(cc)) : NULL;
            // The test for NULL has to precede the length. Fewer than three points enclose no
            // area, so such a load has no centre at which to write its value.
            if ((BYTE)car_hipotesis(c) != hipotesis || contorno == NULL || l_longitud(contorno) < 3 ||
                sv->carga_superficial == NULL)
                continue;
            punto_t centro = {0, 0};
            // Called for the centroid it puts in centro, where the load's value goes; the area it
            // returns is not used.
            r_area(contorno, &centro);
            sv->carga_superficial(salida, car_valor(c), divEscala, contorno, centro.x, centro.y, 1.5 * h, 92, pluma);
        }
    }
}

void sp_titulo_hipotesis(vplan_salida_t *salida, obra_t *obra, BYTE hipotesis, double xmin, double xmax, double ymin,
                         double)
{
    if (hipotesis == 0) return;
    const sp_servicios_t *sv = sp_servicios();
    const char *nombre = sv->nombre_hipotesis != NULL ? sv->nombre_hipotesis(obra, hipotesis) : NULL;
    // The name comes from the service when there is one, then from the message catalogue, and in
    // the last resort is an empty text. Hypothesis 0 has already returned, so it gets no title.
    if (nombre == NULL) nombre = msg_texto(TU_CATALOGO_UNIDIR, 1513);
    vplan_pon_capa(salida, 94);
    // The coordinates are metres on paper, so the title is centred under the drawing with its top
    // 5 mm below the lower edge, and its letters are 5 mm high and 2.5 mm wide.
    vplan_texto(salida, nombre != NULL ? nombre : "", (xmin + xmax) / 2, ymin - 0.005, 8, 0.005, 0.0025, 1.0, 0.0, 0);
}

/* ---------------------------------------------------------------- the sheet */

// The floor's hollow-core alignments on the sheet, with the hollow-core
// view options the plan type gives (a layer the sheet has no pen for is
// left out).
static void dibuja_alineaciones_alveoplacas(vplan_salida_t *salida, const uint8_t *plumas, const defplano_planta_t *plano,
                                            double divEscala, planta_uni_t *planta)
{
    const array_t *alineaciones = pl_alineaciones_alveoplacas(planta);
    if (alineaciones == NULL || arr_GetNumElementos(alineaciones) == 0) return;
    vistas_alveoplacas_t pantalla, v;
    confgce_vistas_alveoplacas_defecto(&pantalla);
    // The default views are the base, replaced by the screen's current ones when that
    // configuration exists. opsalveo_vistas_plano then derives the sheet's views from them and the
    // plan type.
    if (confgce_existe()) pantalla = *confgce_vistas_alveoplacas();
    opsalveo_vistas_plano(plano, divEscala, &pantalla, &v);
    // Returns the layer when it can be drawn on and 0 otherwise. The range check must come before
    // the two look-ups, because c indexes both the pens and the element table.
    const auto capa = [&](uint8_t c) {
        return c != 0 && c < PLV_NUM_ELEMENTOS && plumas[c] != 0 && plvElementos[c].capa != NULL ? c : (uint8_t)0;
    };
    pua_vistas_alveoplacas_t o = opsalveo_vistas_alineaciones(&v, CIERTO);
    for (uint8_t *c : {&o.capa_barras, &o.capa_textos, &o.capa_extremos, &o.capa_distribucion}) *c = capa(*c);
    pua_plano_alveoplacas(salida, divEscala, alineaciones, &o);
}

// The hollow-core manufacturers of the floor's panels with the plates of
// theirs it uses, as note lines: "@SEPARADOR@" first (an empty line when
// there is none), then a manufacturer's name, its three texts and its
// telephone (the fourth line) when not empty, and its plates indented.
static void lineas_fabricantes(planta_uni_t *planta, int32_t *numLineas, char ***lineas)
{
    // The list and its entries belong to this function. The manufacturers' texts and plate names
    // are read through the entries, so the list is destroyed only after the last line has been
    // added.
    array_t *fabricantes = arr_CrearPunteros();
    pa_fabricantes_alveoplacas(fabricantes, pl_panyos(planta), NULL);
    const uint32_t n = arr_GetNumElementos(fabricantes);
    // One buffer serves every line; snprintf cuts whatever does not fit, so a line has at most 149
    // characters.
    char linea[150];
    cad_anyade_linea_msg(lineas, n > 0 ? "@SEPARADOR@" : "", numLineas);
    const auto anyade = [&](const char *formato, const char *texto) {
        if (texto == NULL || texto[0] == '\0') return;
        snprintf(linea, sizeof linea, formato, texto);
        cad_anyade_linea_msg(lineas, linea, numLineas);
    };
    for (uint32_t i = 0; i < n; i++) {
        const fab_nombre_alvs_t *par = static_cast<const fab_nombre_alvs_t *>(arr_GetPuntero(fabricantes, i));
        const fabricante_t *f = par->fabricante;
        snprintf(linea, sizeof linea, "%s", f->nombre != NULL ? f->nombre : "");
        cad_anyade_linea_msg(lineas, linea, numLineas);
        for (const char *t : {f->linea_1, f->linea_2, f->linea_3}) anyade("%s", t);
        anyade("Tel.: %s", f->linea_4);
        for (uint32_t k = 0; k < arr_GetNumElementos(par->nombres); k++)
            anyade("    %s", static_cast<const char *>(arr_GetPuntero(par->nombres, k)));
    }
    arr_DestruirPunteros(fabricantes, [](void *x) { fab_libera_nombre_alvs(static_cast<fab_nombre_alvs_t *>(x)); });
}

// Prepares pens and layers first, since all later steps look them up, then draws the contours,
// floor, columns, bars and loads inside one block when the output is a plot file. The title and
// annotations follow once the block is closed. planta may be NULL, which skips the floor's own
// parts. Returns 0 only for arguments it rejects, before anything is drawn, and 1 otherwise.
int16_t sp_dibuja_hoja(vplan_salida_t *salida, planta_uni_t *planta, obra_t *obra, defplano_planta_t *plano, double divEscala_d,
                       BYTE hipotesis, int16_t conCosmetica, BYTE *plumas, BYTE *colores,
                       const sp_salidas_hoja_t *salidas)
{
    ASERTO(divEscala_d > 0.);
    // Written as a negated comparison so that a NaN is rejected too. The divisor is then rounded
    // to a whole number: 49.6 draws at 50, while 0.4 rounds to 0 and is refused.
    if (!(divEscala_d > 0.) || salida == NULL || plano == NULL) return 0;
    const int32_t divEscala = (int32_t)std::lround(divEscala_d);
    if (divEscala <= 0) return 0;
    vdef_plPlano = plano;
    // When the caller has no element table, one is made for this sheet and released at the end. A
    // table that already existed is left standing for the caller.
    const BOOL propia = plvElementos == NULL;
    if (propia) plv_inicia_elementos(NULL, 0);
    // An empty set of outputs stands in for a missing one, so the code below can test each member
    // of o without first asking whether salidas was given.
    const sp_salidas_hoja_t ninguna = {};
    const sp_salidas_hoja_t &o = salidas != NULL ? *salidas : ninguna;
    if (o.listaVigas != NULL) sp_libera_bordes(o.listaVigas);
    const replanteo_t *rp = o.replanteo;
    const BOOL soloContornos = rp != NULL && !rp->vigas && rp->contornos_y_huecos;
    const BOOL fichero = vplan_salida(salida) == SALIDA_FILE;   // blocks are kept by plot files only
    const uint16_t bloque = fichero ? vplan_comienza_bloque(salida) : 0;
    // Bars are collected for the quantities only when the caller gives both places for the result.
    // Collection has to start before the drawing calls and is handed over after them, at the end.
    const BOOL midiendo = o.numBarrasMedi != NULL && o.barrasMedi2 != NULL;
    if (midiendo) {
        *o.numBarrasMedi = 0;
        *o.barrasMedi2 = NULL;
        sp_inicia_barras_medicion(o.modoMedicion);
    }
    sp_plumas_plano(plumas, colores, plano, divEscala, rp);
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) {
        if (plvElementos[i].capa == NULL) continue;
        // A layer whose element has no pen is still defined, with pen 1, so each named row exists
        // in the output.
        vplan_define_capa(salida, (BYTE)i, plvElementos[i].capa, (BYTE)(plumas[i] > 1 ? plumas[i] : 1), colores[i], 0,
                          0);
        char n[8];
        // Once the layer is defined, its row number as text takes the place of the name, so row 6
        // holds "6". Later steps here only ask whether capa is NULL, and that answer does not
        // change. The next sheet's call to sp_plumas_plano sets the real names again.
        snprintf(n, sizeof n, "%d", i);
        cad_libera(plvElementos[i].capa);
        plvElementos[i].capa = cad_duplica(n);
    }
    vplan_repone_atributos(salida, 0);
    // the setting-out dimension data; the contours alone are drawn on the
    // beams' layer with the normal pen
    sp_contornos_acota(o.contornos, soloContornos, planta);
    if (soloContornos && puLineas2 != NULL) {
        // the beams' layer has no pen of its own on such a sheet: the
        // normal pen is set after the layer
        vplan_pon_capa(salida, 6);
        vplan_pon_pluma(salida, plumytam_pluma_grosor(0, 2));
        // The points come in pairs, start and end of a segment, and are taken off the list and
        // freed as they are drawn. With five points, two segments are drawn and the fifth is freed
        // by the loop that follows, so the list ends empty.
        while (l_longitud(puLineas2) >= 2) {
            punto_t *a = static_cast<punto_t *>(l_extraer_cabeza(puLineas2));
            punto_t *b = static_cast<punto_t *>(l_extraer_cabeza(puLineas2));
            vplan_linea(salida, a->x / divEscala, a->y / divEscala, b->x / divEscala, b->y / divEscala);
            p_libera(a);
            p_libera(b);
        }
        while (!l_vacia(puLineas2)) p_libera(static_cast<punto_t *>(l_extraer_cabeza(puLineas2)));
    }
    sp_secciones_acota(o.secciones, planta);
    if (o.listaVigas != NULL) sp_bordes_vigas(planta, o.listaVigas);
    if (planta != NULL)
        pu_dibuja_planta(salida, planta, plumas, plano, 1, rp, plano->desnivel_o_cota,
                         !plano->solo_ejes_reti, divEscala);
    if (planta != NULL && salidas != NULL && (plano->bordes_alveoplaca.con || plano->alv_barras.con)) {
        ASERTO_TEXTO(o.numLineasArmBase != NULL && o.lineasArmBase != NULL,
                     "numLineasArmBase != NULL && lineasArmBase != NULL");
        if (o.numLineasArmBase != NULL && o.lineasArmBase != NULL)
            lineas_fabricantes(planta, o.numLineasArmBase, o.lineasArmBase);
    }
    if (planta != NULL && o.numLineasArmBase != NULL && o.lineasArmBase != NULL && sp_servicios()->tabla_armado_base != NULL)
        sp_servicios()->tabla_armado_base(planta, plumas, o.lineasArmBase, o.numLineasArmBase);
    if (planta != NULL && rp != NULL)
        pu_dibuja_pilares_replanteo(salida, plumas, 1, rp->por_grupo, rp->ref_pilares, rp->dim_pilares, divEscala,
                                    planta);
    if (planta != NULL) {   // the joist floors' negative bars, on the bar layers the sheet has
        uint8_t capas[5];
        // Rows 30 to 34 are the bars, their diameter, total length and end lengths, and the second
        // bar pen. They get pens only on floor sheets, so on a setting-out sheet all five entries
        // are 0.
        for (int k = 0; k < 5; k++) {
            const int fila = 30 + k;
            capas[k] = plumas[fila] != 0 && plvElementos[fila].capa != NULL ? (uint8_t)fila : 0;
        }
        pua_plano_grupo(salida, divEscala, capas, m_altBarras, m_altExtremosBarras, planta);
        dibuja_alineaciones_alveoplacas(salida, plumas, plano, divEscala, planta);
    }
    sp_dibuja_cargas(salida, planta, hipotesis, plano, divEscala);
    // The block has to be closed before its limits are read for the title. The title and the
    // annotations are drawn after it, so neither affects those limits.
    if (fichero) vplan_termina_bloque(salida);
    if (plano->ot_cargas && fichero) {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        vplan_limites_bloque(salida, bloque, -1, 0, NULL, NULL, &xmin, &ymin, &xmax, &ymax, 0);
        sp_titulo_hipotesis(salida, obra, hipotesis, xmin, xmax, ymin, divEscala);
    }
    const sp_servicios_t *sv = sp_servicios();
    if (conCosmetica && sv->dibuja_anotaciones != NULL) sv->dibuja_anotaciones(salida, planta, divEscala, 0.0);
    if (propia) plv_libera_elementos(NULL);
    if (midiendo) sp_entrega_barras_medicion(o.numBarrasMedi, o.barrasMedi2);
    vdef_plPlano = NULL;
    // Quantities are taken for setting-out sheets only, and only when the caller gives a place for
    // them. The group's number is read from the floor itself.
    if (planta != NULL && rp != NULL && o.medicion != NULL)   // the quantities of the setting-out sheet's group
        medivig_medicion_grupo(pl_nGrupo_planta(planta), planta, o.medicion);
    return 1;
}


int16_t pln_plano_de_planta(const char *fichero, obra_t *obra, int16_t nGrupo, int16_t nPlanta, defplano_planta_t *plano,
                            double divEscala_d, int16_t dxf, int16_t conCosmetica, BYTE hipotesis)
{
    return pln_plano_de_planta_con_salidas(fichero, obra, nGrupo, nPlanta, plano, divEscala_d, dxf, conCosmetica,
                                           hipotesis, NULL);
}

// The two unnamed parameters, the floor and the DXF flag, are accepted but have no effect: the
// group is activated with floor 0, and the output is whatever fpx_abre_plano opens for the file
// name.
int16_t pln_plano_de_planta_con_salidas(const char *fichero, obra_t *obra, int16_t nGrupo, int16_t, defplano_planta_t *plano,
                                        double divEscala_d, int16_t, int16_t conCosmetica, BYTE hipotesis,
                                        const sp_salidas_hoja_t *salidas)
{
    ASERTO(nGrupo >= 0);
    ASERTO(divEscala_d > 0.);
    if (nGrupo < 0 || !(divEscala_d > 0.) || plano == NULL) return 0;
    planta_uni_t *planta = ope_activa_grupo((uint16_t)nGrupo, 0, FALSO);
    // The output is opened with both tables still at zero, and sp_dibuja_hoja fills them
    // afterwards. They are kept here, outside that call, so that they last until the output is
    // closed.
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *salida = fpx_abre_plano(fichero, colores, reinterpret_cast<int8_t *>(plumas));
    if (salida == NULL) return 0;
    int16_t r =
        sp_dibuja_hoja(salida, planta, obra, plano, divEscala_d, hipotesis, conCosmetica, plumas, colores, salidas);
    fpx_cierra_plano(salida);
    return r;
}

// With both paths the plot file is kept and the DXF made from it; with only a DXF path the plot
// file is temporary; with neither there is nothing to do and the result is 1. The sheet is drawn
// with hypothesis 0, with annotations and without extra outputs.
int16_t sp_escribe_planta(planta_uni_t *planta, obra_t *obra, defplano_planta_t *plano, int32_t divEscala, const char *ruta_fpl,
                          const char *ruta_dxf)
{
    if (divEscala <= 0) {
        ASERTO(divEscala > 0);
        return 0;
    }
    // The DXF is the sheet's plot file replayed at full size: without a
    // plot file asked for, one is written beside the DXF and deleted after.
    std::string temporal;
    if (ruta_fpl == NULL && ruta_dxf != NULL) {
        // The suffix is added to the whole name, so "planta.dxf" gives "planta.dxf.FPL". ruta_fpl
        // then points into temporal, which must not be changed while that path is in use. A
        // temporal that is not empty also marks the file for deletion on both ways out.
        temporal = std::string(ruta_dxf) + ".FPL";
        ruta_fpl = temporal.c_str();
    }
    if (ruta_fpl == NULL) return 1;
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = fpx_abre_fichero(ruta_fpl, colores, reinterpret_cast<int8_t *>(plumas));
    if (s == NULL) return 0;
    int16_t r = sp_dibuja_hoja(s, planta, obra, plano, divEscala, 0, 1, plumas, colores);
    // A plot file that could not be written (said naming it) leaves the sheet
    // out: no DXF is made from the file that was there before.
    if (!fpx_cierra_plano(s)) {
        if (!temporal.empty()) vdir_borra_fichero(temporal.c_str());
        return 0;
    }
    // The conversion stands first in the expression so that it runs whatever r holds. The result
    // is 1 only when both the sheet and the DXF succeeded.
    if (ruta_dxf != NULL) r = sp_dxf_de_hoja(ruta_fpl, ruta_dxf, divEscala) && r;
    if (!temporal.empty()) vdir_borra_fichero(temporal.c_str());
    return r;
}

int16_t sp_dxf_de_hoja(const char *ruta_fpl, const char *ruta_dxf, int32_t divEscala)
{
    if (ruta_fpl == NULL || ruta_dxf == NULL || divEscala <= 0) return 0;
    vplan_salida_t *s = vplan_crea_salida_dxf(ruta_dxf, 1, "%%c", "monotxt", CIERTO, FALSO);
    if (s == NULL) return 0;
    array_t *capas = arr_Crear(0, elem_U_SHORT, 0);   // every layer of the sheet is drawn
    // The counter is 16 bits wide because it must reach 256 to end the loop; in a BYTE it would
    // wrap round to 0 and never stop. Layer 0 is not in the list.
    for (uint16_t c = 1; c < 256; c++) arr_AnyadirUShort(capas, c);
    // The sheet is in metres on paper at 1:divEscala; dividing by 1/divEscala
    // gives the building's metres, texts at the height they print at that scale.
    vplan_dibuja_plano(s, ruta_fpl, 0, 0, capas, NULL, -1, 0, 0, 1.0, 0.0, 1.0 / divEscala, FALSO, NULL, NULL);
    arr_Destruir(capas);
    // An old file left by a close that failed is no DXF written.
    return vplan_cierra_salida(s) && vdir_existe_fichero(ruta_dxf) ? 1 : 0;
}
