// defplano.cpp - the floor plan definitions file PLANTA.PLT (defplano.h).
#define MODULO_FUENTE "defplano (PLANOS)"
#include "defplano.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "plat_fichero.h"
#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// thickness grades and text sizes
static const int16_t MUY_FINA = 0, FINA = 1, NORMAL = 2, GRUESA = 3, MUY_GRUESA = 4;
// Values of both scales are indices into s_grosores and s_tamanyos below, and NORMAL (2) is shared
// by the two. A constant and its word must keep the same position: changing the order of one
// without the other changes the meaning of files already written.
static const int16_t MUY_PEQUENYO = 0, PEQUENYO = 1, GRANDE = 3, MUY_GRANDE = 4;

// Numbers of texts that texto_entorno fetches from the environment catalog; they give the names of
// the plans built in this module.
#define TEXTO_NUEVO 496
#define TEXTO_CARGAS 2262
#define TEXTO_COMPLETO 2328   // then the four reinforcement plans, 2329 to 2332

// These words are the file's own vocabulary: the writer prints them by index and escala looks them
// up, so a changed spelling would make older files read that value as normal.
static const char *const s_grosores[5] = {"muy_fina", "fina", "normal", "gruesa", "muy_gruesa"};
static const char *const s_tamanyos[5] = {"muy_pequenyo", "pequenyo", "normal", "grande", "muy_grande"};

/* ---------------------------------------------------------------- the reader */

typedef struct lector_plt_t {
    // Common line reader, which holds the text, the current line number and the error record. The
    // version is copied into it as well as into the field below, which the functions here test to
    // know which lines to expect.
    tpl_lector_t l;
    int32_t version;
    int32_t linea_palabra_mala;   // the first thickness or size word read as normal, 0 none
} lector_plt_t;

// Demands a section heading, compared exactly, case included. The headings act as checkpoints: a
// block with one line too many or too few stops at the next heading instead of shifting later
// values into wrong fields. The line number is taken before the read so that the error names the
// place where the heading was expected.
static BOOL seccion(lector_plt_t *r, const char *palabra)
{
    char buf[80];
    const int32_t linea = r->l.linea;
    if (!tlec_linea(&r->l, buf, sizeof buf, palabra)) return FALSO;
    if (strcmp(buf, palabra) != 0) return tlec_falla_en(&r->l, linea, "se esperaba \"%s\"", palabra);
    return CIERTO;
}

// Reads a line that must be one of two words and leaves the choice in v, true for the first. Any
// yes/no setting of the file comes through here, whether as con_/sin_ pairs or as pairs such as
// "desnivel"/"cota".
static BOOL palabra(lector_plt_t *r, const char *cierto, const char *falso, int16_t *v)
{
    return tlec_palabra(&r->l, cierto, falso, v);
}

// A thickness or size word; one that is none of the five reads as normal.
static BOOL escala(lector_plt_t *r, const char *const *palabras, int16_t *v, const char *que)
{
    *v = NORMAL;
    // The value is already NORMAL at this point, so both an unknown word and a failed read leave a
    // valid index behind.
    char buf[80];
    const int32_t linea = r->l.linea;
    if (!tlec_linea(&r->l, buf, sizeof buf, que)) return FALSO;
    // Case is ignored here, unlike in the section headings: "Fina" and "fina" both give 1.
    for (int16_t i = 0; i < 5; i++)
        if (cad_cadenas_iguales_may_o_min(buf, palabras[i])) {
            *v = i;
            return CIERTO;
        }
    // An unknown word does not stop the reading. Only the first one is remembered, so
    // defplano_lee_planta can give a single warning with a line number however many there are.
    if (r->linea_palabra_mala == 0) r->linea_palabra_mala = linea;
    return CIERTO;
}
static BOOL grosor(lector_plt_t *r, int16_t *v) { return escala(r, s_grosores, v, "un grosor de l\xA1nea"); }
static BOOL tamanyo(lector_plt_t *r, int16_t *v) { return escala(r, s_tamanyos, v, "un tama\xA4o de texto"); }

// Reads an integer from 0 to max. As max is itself an int16_t, the narrowing below cannot lose
// anything; on a failed read v keeps the value the caller gave it, normally the default.
static BOOL numero(lector_plt_t *r, int16_t max, int16_t *v, const char *que)
{
    int64_t n = 0;
    if (!tlec_entero_ln(&r->l, 0, max, &n, que)) return FALSO;
    *v = (int16_t)n;
    return CIERTO;
}

// "con_x"/"sin_x", and when set the thickness (off: normal).
static BOOL palabra_grosor(lector_plt_t *r, const char *nombre, plano_elemento_t *e)
{
    char si[64], no[64];
    snprintf(si, sizeof si, "con_%s", nombre);
    snprintf(no, sizeof no, "sin_%s", nombre);
    e->grosor = NORMAL;
    // The second line exists only when the first says "con". For "ejes", the lines "con_ejes" and
    // "fina" give con set and grosor 1, while "sin_ejes" is one line alone and leaves grosor at
    // NORMAL. w_flag_grosor writes by the same rule.
    return palabra(r, si, no, &e->con) && (!e->con || grosor(r, &e->grosor));
}
// Twin of palabra_grosor for elements that carry a text size; the size line is likewise present
// only after "con", and w_flag_tamanyo is its counterpart.
static BOOL palabra_tamanyo(lector_plt_t *r, const char *nombre, plano_elemento_t *e)
{
    char si[64], no[64];
    snprintf(si, sizeof si, "con_%s", nombre);
    snprintf(no, sizeof no, "sin_%s", nombre);
    e->tamanyo = NORMAL;
    return palabra(r, si, no, &e->con) && (!e->con || tamanyo(r, &e->tamanyo));
}
// Reads only the con_/sin_ line. It serves where the lines that follow depend on something else
// than this one flag, or are present whatever it says.
static BOOL flag(lector_plt_t *r, const char *nombre, int16_t *v)
{
    char si[64], no[64];
    snprintf(si, sizeof si, "con_%s", nombre);
    snprintf(no, sizeof no, "sin_%s", nombre);
    return palabra(r, si, no, v);
}

// Reads the ALVEOPLACAS section over the defaults that defplano_inicia_alveoplacas has already put
// in p, so what an older version lacks keeps its default. In this section the thickness and size
// lines follow their flag even when it is off, which is why flag and grosor or tamanyo are chained
// here instead of palabra_grosor or palabra_tamanyo.
static BOOL lee_alveoplacas(lector_plt_t *r, defplano_planta_t *p)
{
    BOOL ok = CIERTO;
    int16_t ignorado = 0;
    if (r->version >= 14) {
        ok = ok && flag(r, "bordes_alveoplaca", &p->bordes_alveoplaca.con) && grosor(r, &p->bordes_alveoplaca.grosor);
        ok = ok && numero(r, 2, &p->alv_ver_ancho_alveoplaca.con, "el ancho de las alveoplacas (0 a 2)");
    } else {
        // Version 13 has a yes/no line in place of the edges and the width mode. It is consumed to
        // stay in step with the file and its value dropped, so the edges and the width keep their
        // defaults.
        ok = ok && flag(r, "ancho_placa", &ignorado);
    }
    int16_t t = NORMAL;
    ok = ok && flag(r, "referencia", &p->alv_referencia.con) && flag(r, "longitud", &p->alv_longitud.con) &&
         tamanyo(r, &t);
    // One size line serves the width, the reference and the length; the writer takes it from
    // alv_longitud, so the three must be kept equal to survive saving.
    p->alv_ver_ancho_alveoplaca.tamanyo = p->alv_referencia.tamanyo = p->alv_longitud.tamanyo = t;
    ok = ok && flag(r, "longitud_placas_biseladas", &p->longitud_placas_biseladas.con) &&
         tamanyo(r, &p->longitud_placas_biseladas.tamanyo);
    ok = ok && flag(r, "barras", &p->alv_barras.con) && grosor(r, &p->alv_barras.grosor);
    ok = ok && flag(r, "linea_arm_iguales", &p->linea_arm_iguales.con) && grosor(r, &p->linea_arm_iguales.grosor);
    ok = ok && flag(r, "distribucion", &p->alv_distribucion.con) && tamanyo(r, &p->alv_distribucion.tamanyo);
    plano_elemento_t &ra = p->rotulado_armados;
    // Both layouts fill the same three sizes, but in version 13 they are interleaved with two
    // flags, "longitud_extremos" and "patillas", which have no field and are read only to pass
    // over them.
    if (r->version >= 14)
        return ok && flag(r, "rotulado_armados", &ra.con) && flag(r, "numero_total_barras", &p->numero_total_barras) &&
               tamanyo(r, &ra.tamanyo) && tamanyo(r, &ra.tamanyo2) && tamanyo(r, &ra.tamanyo3);
    return ok && flag(r, "diametro_y_separacion", &ra.con) && tamanyo(r, &ra.tamanyo) &&
           flag(r, "numero_total_barras", &p->numero_total_barras) && flag(r, "longitud_extremos", &ignorado) &&
           tamanyo(r, &ra.tamanyo2) && flag(r, "patillas", &ignorado) && tamanyo(r, &ra.tamanyo3);
}

// Reads one definition, line by line in the fixed order of the file. p must arrive zeroed: flags
// that a version lacks are left at 0, and on failure the name is either NULL or owned, so the
// caller can free a half-read record. Values absent from the file, because of its version or
// because their group is off, are set to defaults before the read that might replace them.
static BOOL lee_plano(lector_plt_t *r, defplano_planta_t *p)
{
    const int32_t v = r->version;
    char nombre[TAM_LINEA_TPL];
    if (!tlec_linea(&r->l, nombre, sizeof nombre, "el nombre de la definici\xA2n")) return FALSO;
    p->nombre = cad_duplica(nombre);
    // The order of the && operands is the order of the lines. Each call consumes its own lines and
    // the chain stops at the first failure, so the error kept is that of the line that really
    // failed; reordering operands breaks the format.
    BOOL ok = seccion(r, "PILARES") && grosor(r, &p->pilares.grosor) && palabra_grosor(r, "ejes", &p->ejes) &&
              palabra_grosor(r, "rayado", &p->rayado) && palabra_tamanyo(r, "referencia", &p->referencia);
    ok = ok && seccion(r, "VIGAS") && grosor(r, &p->vigas.grosor) && palabra_grosor(r, "int_desc", &p->int_desc) &&
         palabra_grosor(r, "int_celosia", &p->int_celosia) &&
         palabra_grosor(r, "articulaciones", &p->articulaciones) &&
         palabra_tamanyo(r, "dimensiones", &p->dimensiones) && palabra_tamanyo(r, "ref_brochales", &p->ref_brochales);
    p->ref_porticos.tamanyo = NORMAL;
    // Version 0 has no such line: the flag stays 0 from the zeroed record and only the size needs
    // a value.
    if (v >= 1) ok = ok && palabra_tamanyo(r, "ref_porticos", &p->ref_porticos);
    if (!ok || !seccion(r, "PANYOS")) return FALSO;
    // slab-panel axes
    p->cada_eje_uni = CIERTO;
    p->solo_ejes_reti = CIERTO;
    p->ejes_uni.grosor = p->ejes_reti.grosor = NORMAL;
    p->ejes_reti.grosor2 = FINA;
    // From version 6 the axes of one-way and two-way panels are separate settings. The word
    // "solo_ejes_reti" or "casetones_reti" appears from version 9; in 6 to 8 solo_ejes_reti keeps
    // the CIERTO set above, so no second thickness is expected.
    if (v >= 6) {
        ok = flag(r, "ejes_uni", &p->ejes_uni.con);
        if (ok && p->ejes_uni.con)
            ok = palabra(r, "cada_eje_uni", "simbolo_uni", &p->cada_eje_uni) && grosor(r, &p->ejes_uni.grosor);
        ok = ok && flag(r, "ejes_reti", &p->ejes_reti.con);
        if (ok && p->ejes_reti.con) {
            if (v >= 9) ok = palabra(r, "solo_ejes_reti", "casetones_reti", &p->solo_ejes_reti);
            ok = ok && grosor(r, &p->ejes_reti.grosor);
            // The coffers' thickness is in the file only when coffers are drawn; otherwise grosor2
            // stays at FINA.
            if (ok && !p->solo_ejes_reti) ok = grosor(r, &p->ejes_reti.grosor2);
        }
    } else {
        // Older files have a single axes setting, which is given to both kinds of panel. A version
        // 5 file with "con_ejes" and "gruesa" therefore turns on ejes_uni and ejes_reti, both with
        // thickness 3.
        int16_t ejes = 0, g = NORMAL;
        ok = flag(r, "ejes", &ejes) && (!ejes || grosor(r, &g));
        p->ejes_uni.con = p->ejes_reti.con = ejes;
        p->ejes_uni.grosor = p->ejes_reti.grosor = g;
    }
    // These two fields are the negation of the ones read and are not in the file by themselves.
    // They are worked out after both branches, so each pair is complementary whichever version was
    // read.
    p->simbolo_uni = (int16_t)!p->cada_eje_uni;
    p->casetones_reti = (int16_t)!p->solo_ejes_reti;
    ok = ok && palabra_grosor(r, "graf_losas", &p->graf_losas);
    p->pa_tipo_graf_losas = GRAF_ASPA;
    if (v >= 10) ok = ok && numero(r, GRAF_CIRCULO, &p->pa_tipo_graf_losas, "el gr\xA0""fico de las losas (0 o 1)");
    if (v >= 6) {
        ok = ok && palabra_grosor(r, "graf_huecos", &p->graf_huecos);
    } else {
        // Before version 6 openings had no setting: they are taken as drawn, with a thin line.
        p->graf_huecos.con = CIERTO;
        p->graf_huecos.grosor = FINA;
    }
    ok = ok && palabra_tamanyo(r, "num_y_tram", &p->num_y_tram) && palabra_tamanyo(r, "canto", &p->canto);
    // Defaults for the case of the flag being off, and for versions before 3, which do not say
    // whether the level difference or the absolute level is shown and so read as level difference.
    p->desnivel_o_cota = CIERTO;
    p->desnivel.grosor = p->desnivel.tamanyo = NORMAL;
    ok = ok && flag(r, "desnivel", &p->desnivel.con);
    if (ok && p->desnivel.con) {
        if (v >= 3) ok = palabra(r, "desnivel", "cota", &p->desnivel_o_cota);
        ok = ok && grosor(r, &p->desnivel.grosor) && tamanyo(r, &p->desnivel.tamanyo);
    }
    p->punzonamiento.grosor = p->punzonamiento.tamanyo = NORMAL;
    ok = ok && flag(r, "punzonamiento", &p->punzonamiento.con);
    if (ok && p->punzonamiento.con) ok = grosor(r, &p->punzonamiento.grosor) && tamanyo(r, &p->punzonamiento.tamanyo);
    if (!ok || !seccion(r, "UNIDIRECCIONAL")) return FALSO;
    ok = flag(r, "momentos", &p->momentos.con);
    // Before version 8 the shears had no flag of their own and follow the moments; from 8 on this
    // value is replaced by the line read next.
    p->cortantes.con = p->momentos.con;
    if (v >= 8) ok = ok && flag(r, "cortantes", &p->cortantes.con);
    p->momentos.tamanyo = p->momentos.grosor = NORMAL;
    // Size and thickness are stored once for moments and shears together, and are present when
    // either is on. The size comes first here, the reverse of desnivel and punzonamiento. Both
    // values are then copied to cortantes.
    if (ok && (p->momentos.con || p->cortantes.con)) ok = tamanyo(r, &p->momentos.tamanyo) && grosor(r, &p->momentos.grosor);
    p->cortantes.tamanyo = p->momentos.tamanyo;
    p->cortantes.grosor = p->momentos.grosor;
    ok = ok && palabra_tamanyo(r, "long_vig", &p->long_vig) && palabra_grosor(r, "lin_maciz", &p->lin_maciz);
    p->barras.grosor = p->barras.grosor2 = NORMAL;
    p->barras_diam.tamanyo = p->barras_ltotal.tamanyo = p->barras_lextr.tamanyo = NORMAL;
    ok = ok && flag(r, "barras", &p->barras.con);
    // Five further settings hang on this flag: two thicknesses and three labels. With "sin_barras"
    // none of their lines exists, and the labels stay off with normal size.
    if (ok && p->barras.con)
        ok = grosor(r, &p->barras.grosor) && grosor(r, &p->barras.grosor2) &&
             palabra_tamanyo(r, "barras_diam", &p->barras_diam) &&
             palabra_tamanyo(r, "barras_ltotal", &p->barras_ltotal) &&
             palabra_tamanyo(r, "barras_lextr", &p->barras_lextr);
    if (!ok || !seccion(r, "ARMADURA_LOSAS")) return FALSO;
    // base reinforcement
    ok = flag(r, "abase_long_inf", &p->abase_long_inf.con) && flag(r, "abase_long_sup", &p->abase_long_sup.con) &&
         flag(r, "abase_trans_inf", &p->abase_trans_inf.con) && flag(r, "abase_trans_sup", &p->abase_trans_sup.con);
    // Not a line of the file but a summary of the four flags above: any one of them brings the
    // height size line and, from version 7, the number saying where base reinforcement goes. With
    // all four off, the size and that number take the defaults set here, whatever they were in
    // memory when the file was written.
    p->abase_altura.con = (int16_t)(p->abase_long_inf.con || p->abase_long_sup.con || p->abase_trans_inf.con ||
                                    p->abase_trans_sup.con);
    p->abase_altura.tamanyo = NORMAL;
    p->abase_dibujo = ABASE_PLANO;
    if (ok && p->abase_altura.con) {
        ok = tamanyo(r, &p->abase_altura.tamanyo);
        if (v >= 7) ok = ok && numero(r, ABASE_AMBOS, &p->abase_dibujo, "d\xA2nde va la armadura base (0 a 2)");
    }
    // reinforcing and predefined bars
    ok = ok && flag(r, "aref_long_inf", &p->aref_long_inf.con) && flag(r, "aref_long_sup", &p->aref_long_sup.con) &&
         flag(r, "aref_trans_inf", &p->aref_trans_inf.con) && flag(r, "aref_trans_sup", &p->aref_trans_sup.con);
    // Predefined bars have flags of their own from version 11. Before that they follow the
    // reinforcing bars of the same direction and face, so an old file keeps showing both or
    // neither.
    if (v >= 11) {
        ok = ok && flag(r, "apredet_long_inf", &p->apredet_long_inf.con) &&
             flag(r, "apredet_long_sup", &p->apredet_long_sup.con) &&
             flag(r, "apredet_trans_inf", &p->apredet_trans_inf.con) &&
             flag(r, "apredet_trans_sup", &p->apredet_trans_sup.con);
    } else {
        p->apredet_long_inf.con = p->aref_long_inf.con;
        p->apredet_long_sup.con = p->aref_long_sup.con;
        p->apredet_trans_inf.con = p->aref_trans_inf.con;
        p->apredet_trans_sup.con = p->aref_trans_sup.con;
    }
    // True when any of the eight flags is set, and it decides whether the lines of the group
    // follow. A file with only "con_apredet_long_sup" still has the thickness, diameter and length
    // lines, since one flag is enough.
    p->armadura.con = (int16_t)(p->aref_long_inf.con || p->aref_long_sup.con || p->aref_trans_inf.con ||
                                p->aref_trans_sup.con || p->apredet_long_inf.con || p->apredet_long_sup.con ||
                                p->apredet_trans_inf.con || p->apredet_trans_sup.con);
    p->armadura.grosor = NORMAL;
    p->aref_diam.tamanyo = p->aref_long.tamanyo = p->aref_distribucion.tamanyo = p->aref_patillas.tamanyo = NORMAL;
    p->aref_lin_igual.grosor = p->aref_lin_igual.grosor2 = NORMAL;
    p->aref_posicion.grosor = p->aref_posicion.tamanyo = NORMAL;
    if (ok && p->armadura.con) {
        ok = grosor(r, &p->armadura.grosor) && palabra_tamanyo(r, "aref_diam", &p->aref_diam) &&
             palabra_tamanyo(r, "aref_long", &p->aref_long) && flag(r, "aref_lin_igual", &p->aref_lin_igual.con);
        // The distribution label is nested inside the line joining equal bars: it is in the file
        // only when that line is drawn, and only from version 6.
        if (ok && p->aref_lin_igual.con) {
            ok = grosor(r, &p->aref_lin_igual.grosor) && grosor(r, &p->aref_lin_igual.grosor2);
            if (v >= 6) ok = ok && palabra_tamanyo(r, "aref_distribucion", &p->aref_distribucion);
        }
        // The version tests follow the order of the lines, not that of the versions: position came
        // in 2 and hook labels in 4, while the distribution read above came in 6.
        if (v >= 2) {
            ok = ok && flag(r, "aref_posicion", &p->aref_posicion.con);
            if (ok && p->aref_posicion.con)
                ok = grosor(r, &p->aref_posicion.grosor) && tamanyo(r, &p->aref_posicion.tamanyo);
        }
        if (v >= 4) ok = ok && palabra_tamanyo(r, "aref_patillas", &p->aref_patillas);
    }
    if (!ok || !seccion(r, "OTROS")) return FALSO;
    ok = palabra_grosor(r, "vigas_incl", &p->vigas_incl);
    p->vigas_incl_txt.tamanyo = NORMAL;
    // The text of sloping beams is a second setting, with its own flag, that exists only when
    // those beams are drawn.
    if (ok && p->vigas_incl.con) ok = palabra_tamanyo(r, "vigas_incl_txt", &p->vigas_incl_txt);
    p->secc_forj.grosor = NORMAL;
    p->secc_forj.tamanyo = PEQUENYO;
    ok = ok && flag(r, "secc_forj", &p->secc_forj.con);
    if (ok && p->secc_forj.con) {
        ok = grosor(r, &p->secc_forj.grosor);
        if (v >= 5) ok = ok && tamanyo(r, &p->secc_forj.tamanyo);
    }
    // Files before version 12 know nothing of loads: the flags stay 0 and these sizes and
    // thicknesses apply. From 12 on the size and thickness lines are present even when their flag
    // is off.
    p->cargas.tamanyo = p->cargas_puntuales.tamanyo = NORMAL;
    p->cargas_lineales.grosor = p->cargas_superficiales.grosor = GRUESA;
    if (v >= 12) {
        ok = ok && flag(r, "cargas", &p->ot_cargas) && tamanyo(r, &p->cargas.tamanyo) &&
             flag(r, "cargas_puntuales", &p->cargas_puntuales.con) && tamanyo(r, &p->cargas_puntuales.tamanyo) &&
             flag(r, "cargas_lineales", &p->cargas_lineales.con) && grosor(r, &p->cargas_lineales.grosor) &&
             flag(r, "cargas_superficiales", &p->cargas_superficiales.con) &&
             grosor(r, &p->cargas_superficiales.grosor) && flag(r, "cuadro_de_cargas", &p->ot_cuadro_de_cargas);
    }
    // ot_cargas is the field read and written; cargas.con is a copy of it that has to be renewed
    // whenever it changes.
    p->cargas.con = p->ot_cargas;
    if (!ok) return FALSO;
    // The defaults must come after the PANYOS and UNIDIRECCIONAL sections, since they are derived
    // from ejes_uni.con and barras.con, and before the ALVEOPLACAS section, whose lines replace
    // them. Versions up to 12 keep the defaults as they are.
    defplano_inicia_alveoplacas(p);
    if (v >= 13) ok = seccion(r, "ALVEOPLACAS") && lee_alveoplacas(r, p);
    return ok && seccion(r, "FIN");
}

// Frees the array and the names in it. A NULL array is accepted, and so is a record without a
// name, which is how the definitions not reached by a failed reading look.
static void libera_planos(defplano_planta_t *planos, int32_t n)
{
    for (int32_t i = 0; planos != NULL && i < n; i++)
        if (planos[i].nombre != NULL) cad_libera(planos[i].nombre);
    if (planos != NULL) mem_free(planos);
}

// The smallest block a definition takes: its name, the seven section words
// and the always-present lines of the oldest version.
#define LINEAS_MINIMAS_PLANO 30

// Parses a whole file held in memory. The list is emptied first and filled only once the last
// definition has been read, so on failure it stays empty and owns nothing. lineaPalabraMala may be
// NULL and is written only on success, with 0 when no word was unknown.
static BOOL lee_texto(const char *texto, size_t tam, const char *nombre, lista_planos_planta_t *lista,
                      tpl_error_t *error, int32_t *lineaPalabraMala)
{
    lista->numero = 0;
    lista->plano = NULL;
    lector_plt_t r = {};
    tlec_inicia(&r.l, texto, tam, nombre, error);
    int64_t v = 0, n = 0;
    if (!tlec_entero_ln(&r.l, 0, INT32_MAX, &v, "la versi\xA2n")) return FALSO;
    // A later version may have lines unknown here, so it is refused as a whole, with the error
    // placed on the version's line.
    if (v > DEFPLANO_VERSION)
        return tlec_falla_en(&r.l, 1, "versi\xA2n %lld, posterior a la %d", (long long)v, DEFPLANO_VERSION);
    r.version = (int32_t)v;
    r.l.version = r.version;
    const int32_t lineaNumero = r.l.linea;
    if (!tlec_entero_ln(&r.l, 1, DEFPLANO_MAX_PLANOS, &n, "el n\xA3mero de definiciones (1 a 999)")) return FALSO;
    // The count is checked against the lines left before any memory is taken. Five definitions
    // need at least 5 x 30 = 150 lines; with fewer the error points at the count itself. The
    // product is computed in 64 bits and n is at most 999, so it cannot overflow.
    if (n * LINEAS_MINIMAS_PLANO > tlec_lineas_restantes(&r.l))
        return tlec_falla_en(&r.l, lineaNumero, "%lld definiciones no caben en el resto del fichero", (long long)n);
    // The zeroed memory is required: lee_plano relies on it for absent flags, and libera_planos
    // for the names not yet read.
    defplano_planta_t *planos = static_cast<defplano_planta_t *>(mem_calloc((size_t)n, sizeof(defplano_planta_t)));
    for (int32_t i = 0; i < n; i++)
        if (!lee_plano(&r, &planos[i])) {
            // The full count is passed, not i, so the name of the definition that failed is freed
            // too.
            libera_planos(planos, (int32_t)n);
            return FALSO;
        }
    lista->numero = (int32_t)n;
    lista->plano = planos;
    if (lineaPalabraMala != NULL) *lineaPalabraMala = r.linea_palabra_mala;
    return CIERTO;
}

BOOL defplano_lee_planta_texto(const char *texto, size_t tam, const char *nombre, lista_planos_planta_t *lista,
                               tpl_error_t *error)
{
    // Unknown thickness or size words are accepted as normal without telling the caller, because
    // no place is given to report their line.
    return lee_texto(texto, tam, nombre, lista, error, NULL);
}

/* ---------------------------------------------------------------- the writer */

static void w_grosor(tpl_texto_t *t, int16_t g) { ttex_printf(t, "%s\n", s_grosores[g >= 0 && g <= 4 ? g : NORMAL]); }
// An index outside 0 to 4 is written as "normal", so a bad value in memory neither reads beyond
// the table nor produces a word the reader does not know.
static void w_tamanyo(tpl_texto_t *t, int16_t g) { ttex_printf(t, "%s\n", s_tamanyos[g >= 0 && g <= 4 ? g : NORMAL]); }
static void w_flag(tpl_texto_t *t, const char *nombre, int16_t v)
{
    ttex_printf(t, "%s_%s\n", v ? "con" : "sin", nombre);
}
// Prints the thickness only when the element is on. The value of an element that is off is
// therefore not kept, and reads back as NORMAL.
static void w_flag_grosor(tpl_texto_t *t, const char *nombre, const plano_elemento_t *e)
{
    w_flag(t, nombre, e->con);
    if (e->con) w_grosor(t, e->grosor);
}
static void w_flag_tamanyo(tpl_texto_t *t, const char *nombre, const plano_elemento_t *e)
{
    w_flag(t, nombre, e->con);
    if (e->con) w_tamanyo(t, e->tamanyo);
}

// Writes one definition in the newest layout, whatever version it was read from. Lines and
// conditions must match, one for one, the path lee_plano takes for version 14 and later; a line
// added, removed or moved here needs a new DEFPLANO_VERSION and a matching branch in the reader.
static void graba_plano(tpl_texto_t *t, const defplano_planta_t *p)
{
    ttex_printf(t, "%s\nPILARES\n", p->nombre != NULL ? p->nombre : "");
    w_grosor(t, p->pilares.grosor);
    w_flag_grosor(t, "ejes", &p->ejes);
    w_flag_grosor(t, "rayado", &p->rayado);
    w_flag_tamanyo(t, "referencia", &p->referencia);
    ttex_printf(t, "VIGAS\n");
    w_grosor(t, p->vigas.grosor);
    w_flag_grosor(t, "int_desc", &p->int_desc);
    w_flag_grosor(t, "int_celosia", &p->int_celosia);
    w_flag_grosor(t, "articulaciones", &p->articulaciones);
    w_flag_tamanyo(t, "dimensiones", &p->dimensiones);
    w_flag_tamanyo(t, "ref_brochales", &p->ref_brochales);
    w_flag_tamanyo(t, "ref_porticos", &p->ref_porticos);
    ttex_printf(t, "PANYOS\n");
    w_flag(t, "ejes_uni", p->ejes_uni.con);
    if (p->ejes_uni.con) {
        ttex_printf(t, "%s\n", p->cada_eje_uni ? "cada_eje_uni" : "simbolo_uni");
        w_grosor(t, p->ejes_uni.grosor);
    }
    w_flag(t, "ejes_reti", p->ejes_reti.con);
    if (p->ejes_reti.con) {
        ttex_printf(t, "%s\n", p->solo_ejes_reti ? "solo_ejes_reti" : "casetones_reti");
        w_grosor(t, p->ejes_reti.grosor);
        // Must hang on the same test as in the reader: a coffers' thickness written with
        // "solo_ejes_reti" would be taken for the next setting and fail the reading.
        if (!p->solo_ejes_reti) w_grosor(t, p->ejes_reti.grosor2);
    }
    w_flag_grosor(t, "graf_losas", &p->graf_losas);
    ASERTO_TEXTO(p->pa_tipo_graf_losas == GRAF_ASPA || p->pa_tipo_graf_losas == GRAF_CIRCULO,
                 "pl->pa_tipo_graf_losas == GRAF_ASPA || pl->pa_tipo_graf_losas == GRAF_CIRCULO");
    ttex_printf(t, "%hu\t\n", (unsigned short)p->pa_tipo_graf_losas);
    w_flag_grosor(t, "graf_huecos", &p->graf_huecos);
    w_flag_tamanyo(t, "num_y_tram", &p->num_y_tram);
    w_flag_tamanyo(t, "canto", &p->canto);
    w_flag(t, "desnivel", p->desnivel.con);
    if (p->desnivel.con) {
        ttex_printf(t, "%s\n", p->desnivel_o_cota ? "desnivel" : "cota");
        w_grosor(t, p->desnivel.grosor);
        w_tamanyo(t, p->desnivel.tamanyo);
    }
    w_flag(t, "punzonamiento", p->punzonamiento.con);
    if (p->punzonamiento.con) {
        w_grosor(t, p->punzonamiento.grosor);
        w_tamanyo(t, p->punzonamiento.tamanyo);
    }
    ttex_printf(t, "UNIDIRECCIONAL\n");
    w_flag(t, "momentos", p->momentos.con);
    w_flag(t, "cortantes", p->cortantes.con);
    // Only the size and thickness of momentos are saved for the pair. Different values in
    // cortantes would be lost, since the reader copies the moments' ones over them.
    if (p->momentos.con || p->cortantes.con) {
        w_tamanyo(t, p->momentos.tamanyo);
        w_grosor(t, p->momentos.grosor);
    }
    w_flag_tamanyo(t, "long_vig", &p->long_vig);
    w_flag_grosor(t, "lin_maciz", &p->lin_maciz);
    w_flag(t, "barras", p->barras.con);
    if (p->barras.con) {
        w_grosor(t, p->barras.grosor);
        w_grosor(t, p->barras.grosor2);
        w_flag_tamanyo(t, "barras_diam", &p->barras_diam);
        w_flag_tamanyo(t, "barras_ltotal", &p->barras_ltotal);
        w_flag_tamanyo(t, "barras_lextr", &p->barras_lextr);
    }
    ttex_printf(t, "ARMADURA_LOSAS\n");
    w_flag(t, "abase_long_inf", p->abase_long_inf.con);
    w_flag(t, "abase_long_sup", p->abase_long_sup.con);
    w_flag(t, "abase_trans_inf", p->abase_trans_inf.con);
    w_flag(t, "abase_trans_sup", p->abase_trans_sup.con);
    // The four flags are tested again instead of trusting abase_altura.con. The reader works out
    // the presence of these lines from the same flags, so the file stays readable even if that
    // summary field was not brought up to date.
    if (p->abase_long_inf.con || p->abase_long_sup.con || p->abase_trans_inf.con || p->abase_trans_sup.con) {
        w_tamanyo(t, p->abase_altura.tamanyo);
        ASERTO_TEXTO(p->abase_dibujo == ABASE_PLANO || p->abase_dibujo == ABASE_TABLA || p->abase_dibujo == ABASE_AMBOS,
                     "pl->abase_dibujo == ABASE_PLANO || pl->abase_dibujo == ABASE_TABLA || pl->abase_dibujo == ABASE_AMBOS");
        ttex_printf(t, "%hu\t\n", (unsigned short)p->abase_dibujo);
    }
    // The two arrays run in parallel and their order is the order of lines in the file: four
    // reinforcing flags, then four predefined ones.
    const plano_elemento_t *capas[8] = {&p->aref_long_inf,    &p->aref_long_sup,    &p->aref_trans_inf,
                                        &p->aref_trans_sup,   &p->apredet_long_inf, &p->apredet_long_sup,
                                        &p->apredet_trans_inf, &p->apredet_trans_sup};
    const char *nombres[8] = {"aref_long_inf",    "aref_long_sup",    "aref_trans_inf",    "aref_trans_sup",
                              "apredet_long_inf", "apredet_long_sup", "apredet_trans_inf", "apredet_trans_sup"};
    BOOL grupo = FALSO;
    for (int k = 0; k < 8; k++) {
        w_flag(t, nombres[k], capas[k]->con);
        grupo = grupo || capas[k]->con;
    }
    // As with base reinforcement, the condition comes from the flags just written and not from
    // armadura.con, so the lines below appear exactly when the reader will look for them.
    if (grupo) {
        w_grosor(t, p->armadura.grosor);
        w_flag_tamanyo(t, "aref_diam", &p->aref_diam);
        w_flag_tamanyo(t, "aref_long", &p->aref_long);
        w_flag(t, "aref_lin_igual", p->aref_lin_igual.con);
        if (p->aref_lin_igual.con) {
            w_grosor(t, p->aref_lin_igual.grosor);
            w_grosor(t, p->aref_lin_igual.grosor2);
            w_flag_tamanyo(t, "aref_distribucion", &p->aref_distribucion);
        }
        w_flag(t, "aref_posicion", p->aref_posicion.con);
        if (p->aref_posicion.con) {
            w_grosor(t, p->aref_posicion.grosor);
            w_tamanyo(t, p->aref_posicion.tamanyo);
        }
        w_flag_tamanyo(t, "aref_patillas", &p->aref_patillas);
    }
    ttex_printf(t, "OTROS\n");
    w_flag_grosor(t, "vigas_incl", &p->vigas_incl);
    if (p->vigas_incl.con) w_flag_tamanyo(t, "vigas_incl_txt", &p->vigas_incl_txt);
    w_flag(t, "secc_forj", p->secc_forj.con);
    if (p->secc_forj.con) {
        w_grosor(t, p->secc_forj.grosor);
        w_tamanyo(t, p->secc_forj.tamanyo);
    }
    // From here to the end of the section, and throughout ALVEOPLACAS, sizes and thicknesses are
    // written without looking at the flag; making them conditional would put the reader out of
    // step.
    w_flag(t, "cargas", p->ot_cargas);
    w_tamanyo(t, p->cargas.tamanyo);
    w_flag(t, "cargas_puntuales", p->cargas_puntuales.con);
    w_tamanyo(t, p->cargas_puntuales.tamanyo);
    w_flag(t, "cargas_lineales", p->cargas_lineales.con);
    w_grosor(t, p->cargas_lineales.grosor);
    w_flag(t, "cargas_superficiales", p->cargas_superficiales.con);
    w_grosor(t, p->cargas_superficiales.grosor);
    w_flag(t, "cuadro_de_cargas", p->ot_cuadro_de_cargas);
    ttex_printf(t, "ALVEOPLACAS\n");
    w_flag(t, "bordes_alveoplaca", p->bordes_alveoplaca.con);
    w_grosor(t, p->bordes_alveoplaca.grosor);
    ttex_printf(t, "%hu\t; Ver ancho alveoplacas\n", (unsigned short)p->alv_ver_ancho_alveoplaca.con);
    w_flag(t, "referencia", p->alv_referencia.con);
    w_flag(t, "longitud", p->alv_longitud.con);
    // The one size shared by reference, length and width, taken from the length.
    w_tamanyo(t, p->alv_longitud.tamanyo);
    w_flag(t, "longitud_placas_biseladas", p->longitud_placas_biseladas.con);
    w_tamanyo(t, p->longitud_placas_biseladas.tamanyo);
    w_flag(t, "barras", p->alv_barras.con);
    w_grosor(t, p->alv_barras.grosor);
    w_flag(t, "linea_arm_iguales", p->linea_arm_iguales.con);
    w_grosor(t, p->linea_arm_iguales.grosor);
    w_flag(t, "distribucion", p->alv_distribucion.con);
    w_tamanyo(t, p->alv_distribucion.tamanyo);
    w_flag(t, "rotulado_armados", p->rotulado_armados.con);
    w_flag(t, "numero_total_barras", p->numero_total_barras);
    w_tamanyo(t, p->rotulado_armados.tamanyo);
    w_tamanyo(t, p->rotulado_armados.tamanyo2);
    w_tamanyo(t, p->rotulado_armados.tamanyo3);
    ttex_printf(t, "FIN\n");
}

// Builds the complete file text with lines ended in LF. The result is a separate string owned by
// the caller, who frees it with cad_libera or hands it to defplano_graba_texto. The list must not
// be NULL; one with no definitions gives just the two header lines.
char *defplano_texto_planta(const lista_planos_planta_t *lista)
{
    tpl_texto_t t = {};
    ttex_printf(&t, "%d;\tVersion\n%d;\tNumero de planos definidos\n", DEFPLANO_VERSION, (int)lista->numero);
    for (int32_t i = 0; i < lista->numero; i++) graba_plano(&t, &lista->plano[i]);
    char *s = cad_duplica(t.s != NULL ? t.s : "");
    ttex_libera(&t);
    return s;
}

BOOL defplano_graba_planta(const lista_planos_planta_t *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return FALSO;
    // Saving an empty list deletes the file instead of writing a count of 0, which lee_texto would
    // refuse. The next defplano_lee_planta then finds no file and creates the defaults again.
    if (lista->numero <= 0 || lista->plano == NULL) {
        if (vdir_existe_fichero(DEFPLANO_FICHERO)) vdir_remove(DEFPLANO_FICHERO);
        return CIERTO;
    }
    return defplano_graba_texto(DEFPLANO_FICHERO, defplano_texto_planta(lista));
}

// Writes the text to a temporary file, flushes it to disk and renames it over ruta, so the old
// file stays whole until the new one is complete. It takes ownership of texto and frees it on
// success and on failure alike: the caller must not touch it after the call.
BOOL defplano_graba_texto(const char *ruta, char *texto)
{
    if (texto == NULL) return FALSO;
    const size_t n = strlen(texto);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    const BOOL ok = f != NULL && fwrite(texto, 1, n, f) == n;
    cad_libera(texto);
    // The opening may have failed or the write fallen short, so the handle and the temporary name
    // are each checked before being released. The file at ruta has not been touched yet.
    if (!ok) {
        if (f != NULL) lc_fclose(f);
        if (temporal != NULL) {
            vdir_remove(temporal);
            cad_libera(temporal);
        }
        return FALSO;
    }
    // closed and renamed here rather than by the common writer, which ends
    // the program when the rename fails: the caller says so and goes on
    BOOL bien = plat_sincroniza(f) == 0;
    lc_fclose(f);
    if (bien && vdir_rename(temporal, ruta) != 0) bien = FALSO;
    if (!bien) {
        // Removing the temporary file may change errno, so it is saved and put back for a caller
        // that wants to tell why the saving failed.
        const int e = errno;
        vdir_remove(temporal);
        errno = e;
    }
    cad_libera(temporal);
    return bien;
}

// Frees the definitions and their names but not the list record itself, which is left empty so
// that it can be filled again or freed a second time without effect. The count and the pointer
// must agree: an empty list has a NULL array.
void defplano_libera_planta(lista_planos_planta_t *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return;
    if (lista->numero > 0) ASERTO_TEXTO(lista->plano != NULL, "lista->plano != NULL");
    else ASERTO_TEXTO(lista->plano == NULL, "lista->plano == NULL");
    libera_planos(lista->plano, lista->numero);
    lista->numero = 0;
    lista->plano = NULL;
}

/* ---------------------------------------------------------------- defaults */

static char *texto_entorno(uint16_t n)
{
    // The catalog's copy has its own release function, so the text is duplicated and the first
    // copy given back at once. The result is an empty string when there is no text, and the caller
    // frees it with cad_libera.
    char *t = msg_copia_texto_entorno(n, 0);
    char *s = cad_duplica(t != NULL ? t : "");
    if (t != NULL) msg_libera_copia(t);
    return s;
}

// Sets the hollow-core slab fields from what the plan already shows. Edges follow the one-way axes
// and bars follow the one-way bars, so ejes_uni.con and barras.con must have their final value
// before the call; the functions that build a plan call it last for that reason. Outside normal
// mode both are simply turned on.
void defplano_inicia_alveoplacas(defplano_planta_t *p)
{
    const BOOL prueba = !conf_modo_normal();
    p->bordes_alveoplaca.con = prueba ? (int16_t)CIERTO : p->ejes_uni.con;
    p->bordes_alveoplaca.grosor = NORMAL;
    // This con is not a yes/no flag but a choice from 0 to 2, the range the reader accepts for it.
    p->alv_ver_ancho_alveoplaca.con = 1;
    p->alv_referencia.con = p->alv_longitud.con = p->longitud_placas_biseladas.con = CIERTO;
    p->linea_arm_iguales.con = p->alv_distribucion.con = p->rotulado_armados.con = CIERTO;
    p->numero_total_barras = CIERTO;
    p->alv_ver_ancho_alveoplaca.tamanyo = p->alv_referencia.tamanyo = p->alv_longitud.tamanyo = NORMAL;
    p->longitud_placas_biseladas.tamanyo = NORMAL;
    p->rotulado_armados.tamanyo = NORMAL;
    p->alv_barras.con = prueba ? (int16_t)CIERTO : p->barras.con;
    p->alv_barras.grosor = NORMAL;
    p->linea_arm_iguales.grosor = FINA;
    p->alv_distribucion.tamanyo = p->rotulado_armados.tamanyo2 = p->rotulado_armados.tamanyo3 = PEQUENYO;
}

// Base that the other builders start from: most elements off, with sizes and thicknesses ready for
// when they are turned on. The record is cleared without freeing, so p must not own a name on
// entry. The hollow-core fields are left at 0 for the caller to complete with
// defplano_inicia_alveoplacas. Code 5 has several defaults of its own.
void defplano_inicia_plano(defplano_planta_t *p, const char *nombre, int32_t norma)
{
    const BOOL c5 = norma == 5;
    // Zero is a real value on both scales, MUY_FINA or MUY_PEQUENYO, not "unset": a new field that
    // should start as normal needs an explicit line below.
    memset(p, 0, sizeof *p);
    p->nombre = cad_duplica(nombre != NULL ? nombre : "");
    p->pilares.grosor = MUY_FINA;
    p->ejes.grosor = p->rayado.grosor = NORMAL;
    p->referencia.tamanyo = NORMAL;
    p->vigas.grosor = MUY_FINA;
    p->int_desc.grosor = p->int_celosia.grosor = p->articulaciones.grosor = NORMAL;
    p->ref_brochales.tamanyo = p->dimensiones.tamanyo = p->ref_porticos.tamanyo = NORMAL;
    p->ejes_uni.con = p->ejes_reti.con = CIERTO;
    p->cada_eje_uni = CIERTO;
    p->ejes_uni.grosor = p->ejes_reti.grosor = MUY_FINA;
    p->solo_ejes_reti = CIERTO;
    p->ejes_reti.grosor2 = c5 ? FINA : MUY_FINA;
    p->graf_losas.grosor = c5 ? NORMAL : FINA;
    p->pa_tipo_graf_losas = c5 ? GRAF_CIRCULO : GRAF_ASPA;
    p->graf_huecos.con = CIERTO;
    p->graf_huecos.grosor = FINA;
    p->num_y_tram.tamanyo = p->canto.tamanyo = p->desnivel.tamanyo = p->punzonamiento.tamanyo = NORMAL;
    p->desnivel_o_cota = c5 ? CIERTO : FALSO;
    p->desnivel.grosor = p->punzonamiento.grosor = NORMAL;
    p->momentos.tamanyo = p->momentos.grosor = NORMAL;
    p->barras.grosor = p->barras.grosor2 = NORMAL;
    p->barras_diam.tamanyo = p->barras_ltotal.tamanyo = p->barras_lextr.tamanyo = NORMAL;
    p->long_vig.tamanyo = NORMAL;
    p->lin_maciz.grosor = NORMAL;
    p->abase_altura.tamanyo = GRANDE;
    p->abase_dibujo = c5 ? ABASE_AMBOS : ABASE_PLANO;
    p->armadura.grosor = GRUESA;
    p->aref_diam.con = p->aref_long.con = p->aref_lin_igual.con = CIERTO;
    p->aref_diam.tamanyo = p->aref_long.tamanyo = NORMAL;
    p->aref_posicion.grosor = p->aref_posicion.tamanyo = NORMAL;
    p->aref_lin_igual.grosor = FINA;
    p->aref_lin_igual.grosor2 = c5 ? NORMAL : GRUESA;
    p->aref_distribucion.con = p->aref_posicion.con = p->aref_patillas.con = c5 ? CIERTO : FALSO;
    p->aref_distribucion.tamanyo = p->aref_patillas.tamanyo = c5 ? PEQUENYO : NORMAL;
    p->vigas_incl.grosor = NORMAL;
    p->vigas_incl_txt.tamanyo = NORMAL;
    p->secc_forj.grosor = NORMAL;
    p->secc_forj.tamanyo = PEQUENYO;
    p->cargas.tamanyo = p->cargas_puntuales.tamanyo = NORMAL;
    p->cargas_lineales.grosor = p->cargas_superficiales.grosor = GRUESA;
    // Anyone who later changes cada_eje_uni or solo_ejes_reti has to compute these two again, as
    // defplano_plano_completo does.
    p->simbolo_uni = (int16_t)!p->cada_eje_uni;
    p->casetones_reti = (int16_t)!p->solo_ejes_reti;
}

// Plan that shows nearly everything: pillars, beams, panels, one-way reinforcement and base
// reinforcement. It changes the values of defplano_inicia_plano, so only the differences appear
// here. The reinforcing and predefined bars stay off.
void defplano_plano_completo(defplano_planta_t *p, int32_t norma)
{
    const BOOL c5 = norma == 5, prueba = !conf_modo_normal();
    char *nombre = texto_entorno(TEXTO_COMPLETO);
    defplano_inicia_plano(p, nombre, norma);
    // The plan holds its own duplicate of the name, so the fetched text is freed straight away.
    cad_libera(nombre);
    p->pilares.grosor = c5 ? GRUESA : NORMAL;
    p->ejes.con = p->rayado.con = p->referencia.con = CIERTO;
    p->ejes.grosor = p->rayado.grosor = FINA;
    p->referencia.tamanyo = c5 ? MUY_GRANDE : NORMAL;
    p->vigas.grosor = NORMAL;
    p->int_desc.con = p->int_celosia.con = p->articulaciones.con = p->ref_brochales.con = c5 ? FALSO : CIERTO;
    p->int_desc.grosor = p->int_celosia.grosor = c5 ? NORMAL : MUY_FINA;
    p->dimensiones.con = prueba ? FALSO : CIERTO;
    p->dimensiones.tamanyo = p->ref_porticos.tamanyo = c5 ? GRANDE : NORMAL;
    p->ref_porticos.con = CIERTO;
    p->cada_eje_uni = c5 ? FALSO : CIERTO;
    p->ejes_uni.grosor = p->ejes_reti.grosor = c5 ? NORMAL : FINA;
    p->solo_ejes_reti = c5 ? FALSO : CIERTO;
    p->ejes_reti.grosor2 = FINA;
    p->graf_losas.con = c5 ? FALSO : CIERTO;
    p->graf_losas.grosor = c5 ? NORMAL : FINA;
    // Four codes get the circle here, while defplano_inicia_plano gives it only to code 5: with
    // code 3 a complete plan has the circle and a loads plan the cross.
    p->pa_tipo_graf_losas = norma == 3 || norma == 5 || norma == 6 || norma == 7 ? GRAF_CIRCULO : GRAF_ASPA;
    p->num_y_tram.con = c5 ? CIERTO : FALSO;
    p->num_y_tram.tamanyo = c5 ? GRANDE : NORMAL;
    p->canto.con = p->desnivel.con = p->punzonamiento.con = CIERTO;
    p->canto.tamanyo = p->desnivel.tamanyo = p->punzonamiento.tamanyo = PEQUENYO;
    p->desnivel_o_cota = CIERTO;
    p->desnivel.grosor = p->punzonamiento.grosor = FINA;
    p->momentos.con = p->cortantes.con = p->lin_maciz.con = p->barras.con = CIERTO;
    p->barras_diam.con = p->barras_ltotal.con = p->barras_lextr.con = CIERTO;
    p->momentos.tamanyo = c5 ? PEQUENYO : NORMAL;
    p->long_vig.con = c5 ? FALSO : CIERTO;
    p->long_vig.tamanyo = c5 ? NORMAL : PEQUENYO;
    p->lin_maciz.grosor = FINA;
    p->barras.grosor = GRUESA;
    p->barras_ltotal.tamanyo = PEQUENYO;
    p->barras_lextr.tamanyo = MUY_PEQUENYO;
    p->abase_long_inf.con = p->abase_long_sup.con = p->abase_trans_inf.con = p->abase_trans_sup.con = CIERTO;
    p->abase_altura.con = CIERTO;
    p->abase_altura.tamanyo = NORMAL;
    p->abase_dibujo = ABASE_AMBOS;
    p->armadura.grosor = NORMAL;
    // As the eight bar flags are off, the lines of this group are not written; the values given
    // here and just below are the ones lee_plano assigns in that case, so they come back the same
    // from the file.
    p->aref_diam.con = p->aref_long.con = p->aref_lin_igual.con = FALSO;
    p->aref_lin_igual.grosor = p->aref_lin_igual.grosor2 = NORMAL;
    p->vigas_incl.con = p->vigas_incl_txt.con = CIERTO;
    p->vigas_incl.grosor = FINA;
    p->secc_forj.con = CIERTO;
    p->secc_forj.grosor = c5 ? MUY_GRUESA : GRUESA;
    // Copied once the moments have their final values, because the file keeps a single size and
    // thickness for both.
    p->cortantes.tamanyo = p->momentos.tamanyo;
    p->cortantes.grosor = p->momentos.grosor;
    p->simbolo_uni = (int16_t)!p->cada_eje_uni;
    p->casetones_reti = (int16_t)!p->solo_ejes_reti;
    defplano_inicia_alveoplacas(p);
}

void defplano_plano_cargas(defplano_planta_t *p, int32_t norma)
{
    char *nombre = texto_entorno(TEXTO_CARGAS);
    defplano_inicia_plano(p, nombre, norma);
    cad_libera(nombre);
    p->ejes_uni.grosor = p->ejes_reti.grosor = FINA;
    p->graf_losas.con = CIERTO;
    p->vigas_incl.con = CIERTO;
    p->vigas_incl.grosor = FINA;
    // Both fields are set together because ot_cargas goes to the file and identifies a loads plan,
    // while cargas.con is its copy.
    p->ot_cargas = p->cargas.con = CIERTO;
    p->cargas_puntuales.con = p->cargas_lineales.con = p->cargas_superficiales.con = CIERTO;
    p->ot_cuadro_de_cargas = CIERTO;
    p->cargas_puntuales.tamanyo = GRANDE;
    defplano_inicia_alveoplacas(p);
}

// Builds a plan for one direction and one face of slab reinforcement. The three member pointers
// say which base, reinforcing and predefined flags to turn on, so one function serves the four
// plans.
static void refuerzo(defplano_planta_t *p, uint16_t texto, plano_elemento_t defplano_planta_t::*base,
                     plano_elemento_t defplano_planta_t::*aref, plano_elemento_t defplano_planta_t::*apredet)
{
    char *nombre = texto_entorno(texto);
    defplano_inicia_plano(p, nombre, Internacional.norma);
    cad_libera(nombre);
    (p->*base).con = (p->*aref).con = (p->*apredet).con = CIERTO;
    // These summaries are not recalculated by the flags above, so they have to be set by hand to
    // agree with them.
    p->abase_altura.con = p->armadura.con = CIERTO;
    defplano_inicia_alveoplacas(p);
}

// Fills the list with the standard plans: the complete one alone outside normal mode, otherwise
// that one and four of reinforcement. The previous contents are not freed, so the list must be
// empty. The loads plan is not included; asegura_plano_cargas adds it.
void defplano_lista_defecto(lista_planos_planta_t *lista)
{
    const BOOL prueba = !conf_modo_normal();
    lista->numero = prueba ? 1 : 5;
    lista->plano = static_cast<defplano_planta_t *>(mem_calloc((size_t)lista->numero, sizeof(defplano_planta_t)));
    defplano_plano_completo(&lista->plano[0], Internacional.norma);
    if (prueba) return;
    typedef plano_elemento_t defplano_planta_t::*m;
    // The order of the rows fixes both the position in the list and the name: row 0 is plan 1 with
    // text 2329, row 3 is plan 4 with text 2332. Swapping rows would put names on the wrong plans.
    const m capas[4][3] = {
        {&defplano_planta_t::abase_long_inf, &defplano_planta_t::aref_long_inf, &defplano_planta_t::apredet_long_inf},
        {&defplano_planta_t::abase_trans_inf, &defplano_planta_t::aref_trans_inf,
         &defplano_planta_t::apredet_trans_inf},
        {&defplano_planta_t::abase_long_sup, &defplano_planta_t::aref_long_sup, &defplano_planta_t::apredet_long_sup},
        {&defplano_planta_t::abase_trans_sup, &defplano_planta_t::aref_trans_sup,
         &defplano_planta_t::apredet_trans_sup}};
    for (int k = 0; k < 4; k++)
        refuerzo(&lista->plano[1 + k], (uint16_t)(TEXTO_COMPLETO + 1 + k), capas[k][0], capas[k][1], capas[k][2]);
}

// Prepares an almost empty plan for the user to fill in. indice counts from 0 and the name shows
// it from 1. As in defplano_inicia_plano, the record is overwritten without freeing a previous
// name.
void defplano_plano_nuevo(int32_t indice, defplano_planta_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    memset(p, 0, sizeof *p);
    char *formato = texto_entorno(TEXTO_NUEVO);
    char nombre[256];
    // the text is a format with one number: checked, never used as given
    const char *d = strstr(formato, "%d");
    // The text is split around "%d" only when that is its first and only percent sign. With indice
    // 2, "Plan %d" would give "Plan 3"; any other text, such as "Plan", is copied literally and
    // the number added after a space, also "Plan 3". Names longer than 255 characters are cut.
    if (d != NULL && strchr(formato, '%') == d && strchr(d + 1, '%') == NULL)
        snprintf(nombre, sizeof nombre, "%.*s%d%s", (int)(d - formato), formato, (int)(indice + 1), d + 2);
    else
        snprintf(nombre, sizeof nombre, "%s %d", formato, (int)(indice + 1));
    cad_libera(formato);
    p->nombre = cad_duplica(nombre);
    p->cada_eje_uni = CIERTO;
    p->desnivel_o_cota = CIERTO;
    // Elements whose size or thickness should start as normal after the clearing. The base,
    // reinforcing and predefined flags by direction are left out because only their con is used,
    // and the hollow-core elements because they are set at the end.
    plano_elemento_t *e[] = {&p->pilares, &p->ejes, &p->rayado, &p->referencia, &p->vigas, &p->int_desc,
                             &p->int_celosia, &p->articulaciones, &p->dimensiones, &p->ref_brochales,
                             &p->ref_porticos, &p->ejes_uni, &p->ejes_reti, &p->graf_losas, &p->graf_huecos,
                             &p->num_y_tram, &p->canto, &p->desnivel, &p->punzonamiento, &p->cortantes,
                             &p->momentos, &p->long_vig, &p->lin_maciz, &p->barras, &p->barras_diam,
                             &p->barras_ltotal, &p->barras_lextr, &p->armadura, &p->aref_diam, &p->aref_long,
                             &p->aref_lin_igual, &p->aref_distribucion, &p->aref_posicion, &p->aref_patillas,
                             &p->abase_altura, &p->vigas_incl, &p->vigas_incl_txt, &p->secc_forj, &p->cargas,
                             &p->cargas_puntuales, &p->cargas_lineales, &p->cargas_superficiales};
    for (plano_elemento_t *x : e) x->grosor = x->grosor2 = x->tamanyo = x->tamanyo2 = x->tamanyo3 = NORMAL;
    p->ejes_reti.grosor2 = MUY_FINA;   // the coffers' thickness stays 0
    p->secc_forj.tamanyo = PEQUENYO;
    p->cargas_lineales.grosor = p->cargas_superficiales.grosor = GRUESA;
    p->simbolo_uni = FALSO;
    p->casetones_reti = CIERTO;
    // In normal mode this leaves the edges and bars of hollow-core slabs off, because the axes and
    // bars they follow are still 0.
    defplano_inicia_alveoplacas(p);
}

// Compares with exactly 1, not with any nonzero value; a NULL plan counts as not being a loads
// plan.
BOOL defplano_es_plano_cargas(const defplano_planta_t *plano) { return plano != NULL && plano->ot_cargas == 1; }

/* ---------------------------------------------------------------- loading */

// A loads plan at the end when there is none; CIERTO when one was added.
static BOOL asegura_plano_cargas(lista_planos_planta_t *lista)
{
    for (int32_t i = 0; i < lista->numero; i++)
        if (defplano_es_plano_cargas(&lista->plano[i])) return FALSO;
    // The array may move, so pointers to definitions taken before this call are no longer valid.
    // The added element is not initialised, which does no harm because defplano_plano_cargas
    // clears it before filling it, and the count goes up only afterwards.
    lista->plano = static_cast<defplano_planta_t *>(
        mem_realloc(lista->plano, (size_t)(lista->numero + 1) * sizeof(defplano_planta_t)));
    defplano_plano_cargas(&lista->plano[lista->numero], Internacional.norma);
    lista->numero++;
    return CIERTO;
}

// The run's default set: not written.
static void defecto_para_la_sesion(lista_planos_planta_t *lista)
{
    // Gives six plans in normal mode and two otherwise, the loads plan being the last. Whether
    // they are saved is up to the caller: defplano_lee_planta saves them when there was no file,
    // and leaves a file it could not read as it is.
    defplano_lista_defecto(lista);
    asegura_plano_cargas(lista);
}

// Loads the definitions, and with a valid pointer always leaves a usable list with at least one
// plan, even when it returns FALSO. That result only means that the file could not be read, or
// could not be created, and that the defaults are in use. The list must come in empty, and the
// caller frees it with defplano_libera_planta in either case.
BOOL defplano_lee_planta(lista_planos_planta_t *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return FALSO;
    ASERTO_TEXTO(lista->numero == 0 && lista->plano == NULL, "lista vac\xA1""a");
    lista->numero = 0;
    lista->plano = NULL;
    if (!vdir_existe_fichero(DEFPLANO_FICHERO)) {
        defecto_para_la_sesion(lista);
        if (!defplano_graba_planta(lista)) {
            aviso_interno("No se puede escribir %s; se usan las definiciones por defecto", FALSO, DEFPLANO_FICHERO);
            return FALSO;
        }
        return CIERTO;
    }
    size_t tam = 0;
    char *texto = tpl_lee_bytes(DEFPLANO_FICHERO, &tam);
    tpl_error_t e = {};
    int32_t mala = 0;
    // lee_texto runs only if the bytes were obtained, so below a NULL texto tells a file that
    // could not be opened or read from one with wrong contents, which has a line and a reason to
    // show.
    const BOOL leido = texto != NULL && lee_texto(texto, tam, DEFPLANO_FICHERO, lista, &e, &mala);
    if (texto != NULL) mem_free(texto);
    if (!leido) {
        if (texto == NULL)
            aviso_interno("No se puede leer %s; se usan las definiciones por defecto", FALSO, DEFPLANO_FICHERO);
        else
            aviso_interno("%s, l\xA1nea %d: %s; se usan las definiciones por defecto", FALSO, e.fichero, (int)e.linea,
                          e.motivo);
        defecto_para_la_sesion(lista);
        return FALSO;
    }
    // The definitions are still accepted, so this is a warning and not a failure.
    if (mala > 0)
        aviso_interno("%s, l\xA1nea %d: un grosor o un tama\xA4o desconocido se lee como \"normal\"", FALSO,
                      DEFPLANO_FICHERO, (int)mala);
    // A file without a loads plan gets one and is written again, which also brings it to the
    // current version. Failing to write it is only reported: the list in memory is complete and
    // the result stays CIERTO.
    if (asegura_plano_cargas(lista) && !defplano_graba_planta(lista))
        aviso_interno("No se puede escribir %s", FALSO, DEFPLANO_FICHERO);
    return CIERTO;
}

// Copies definition number numero, counted from 1, and reports how many there are. The file is
// read again on each call, with the warnings and the writing that defplano_lee_planta may entail.
// If the number is out of range it returns FALSO and plano is left untouched.
BOOL defplano_definicion(int32_t numero, defplano_planta_t *plano, int32_t *numDefiniciones)
{
    ASERTO_PUNTERO(plano);
    if (numDefiniciones != NULL) *numDefiniciones = 0;
    if (plano == NULL) return FALSO;
    lista_planos_planta_t lista = {};
    defplano_lee_planta(&lista);
    if (numDefiniciones != NULL) *numDefiniciones = lista.numero;
    const BOOL hay = numero >= 1 && numero <= lista.numero;
    if (hay) {
        *plano = lista.plano[numero - 1];
        // The structure copy shares the name's pointer with the list, which is about to be freed;
        // clearing it keeps the caller from using or freeing it. Callers needing the name must
        // read the whole list.
        plano->nombre = NULL;   // freed with the list
    }
    defplano_libera_planta(&lista);
    return hay;
}

void defplano_primera_definicion(defplano_planta_t *plano)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL) return;
    lista_planos_planta_t lista = {};
    // The result can be ignored because the list has at least one plan even after a failure, and
    // that is what makes the access to element 0 below valid.
    defplano_lee_planta(&lista);
    *plano = lista.plano[0];
    plano->nombre = NULL;   // freed with the list
    defplano_libera_planta(&lista);
}
