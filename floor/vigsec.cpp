// vigsec.cpp - the beam section in files (see vigsec.h).
#define MODULO_FUENTE "vigsec (ceGEN)"

#include "vigsec.h"

#include <cmath>

#include "convers.h"
#include "dlginfo.h"
#include "obra.h"
#include "obramat.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velktxt.h"
#include "vigcota.h"
#include "vtipoant.h"

// Value and comment travel together, and grabar chooses between writing and reading. The same
// sequence of calls thus serves both directions, so reordering the calls in the functions below
// changes the file layout.
static void ushort_con(uint16_t *v, const char *comentario, FILE *f, BOOL grabar, BOOL binario)
{
    fich_ushort(v, f, grabar, binario);
    fich_comentario(comentario, f, grabar, binario);
}

static void double_con(double *v, const char *comentario, FILE *f, BOOL grabar, BOOL binario)
{
    fich_double(v, f, grabar, binario);
    fich_comentario(comentario, f, grabar, binario);
}

// A type a section may hold in a file of this format.
static BOOL tipo_leido_valido(uint16_t tipo, int16_t formato)
{
    const tipo_viga_info_t *info = vi_info_tipo(tipo);
    if (info == NULL || tipo == ERROR_TIPO_VIGA) return FALSO;
    // A currently valid type passes at any format. The three old codes pass up to format 51 and
    // are refused from 52 on.
    if (info->valido) return CIERTO;
    return (tipo == VT || tipo == VT_INV || tipo == VT_SEMI_INV) && formato < 52;   // converted by the reader
}

void vsec_lee_o_graba_datos_muro(datosMuro *m, FILE *f, BOOL grabar, BOOL binario)
{
    ASERTO_TEXTO(m != NULL, "(datos_muro) != NULL");
    ASERTO_TEXTO(f != NULL, "(fichero) != NULL");
    if (m == NULL || f == NULL) return;
    // The identifier and support kinds go through 16-bit locals because the file holds u16 and the
    // support fields are enums. They are copied back only on reading, whereas the doubles are read
    // straight into the record. The caller must supply the record in both directions.
    uint16_t id = m->idMuro, ti = (uint16_t)m->tipoApoyoEnMuroIzq, td = (uint16_t)m->tipoApoyoEnMuroDer;
    ushort_con(&id, "Id del muro", f, grabar, binario);
    ushort_con(&ti, "Tipo Apoyo en Muro Izquierdo", f, grabar, binario);
    ushort_con(&td, "Tipo Apoyo en Muro Derecho", f, grabar, binario);
    double_con(&m->anchoIzq, "Ancho Izquierdo Muro", f, grabar, binario);
    double_con(&m->anchoDer, "Ancho Derecho Muro", f, grabar, binario);
    double_con(&m->anchoVigaIzq, "Ancho VigaIzq Muro", f, grabar, binario);
    double_con(&m->anchoVigaDer, "Ancho VigaDer Muro", f, grabar, binario);
    double_con(&m->difAnchoIzq, "difAnchoIzq Muro", f, grabar, binario);
    double_con(&m->difAnchoDer, "difAnchoDer Muro", f, grabar, binario);
    if (!grabar) {
        m->idMuro = id;
        m->tipoApoyoEnMuroIzq = (tipoApoyoEnMuro_t)ti;
        m->tipoApoyoEnMuroDer = (tipoApoyoEnMuro_t)td;
    }
}

void vsec_lee_o_graba(datosSeccionViga *sec, int16_t formato, BOOL con_version, FILE *f, BOOL grabar, BOOL binario)
{
    ASERTO_TEXTO(sec != NULL, "(datosSeccionViga) != NULL");
    if (sec == NULL || f == NULL) return;
    if (con_version) {
        ASERTO(formato >= 74);
        // The local starts at the current version, which is what gets written; on reading it is
        // replaced by the file's number. Only a higher number is reported, with both versions.
        uint16_t version = VSEC_VERSION;
        if (binario) bin_ushort(&version, f, grabar);
        else if (grabar) txt_graba_ushort_ln(version, f);
        else version = txt_lee_ushort_ln(f);
        if (!grabar && version > VSEC_VERSION) di_DlogError("#1775#", 4, (int)version, (int)VSEC_VERSION);
    }
    uint16_t tipo = (uint16_t)sec->tipoViga;
    ushort_con(&tipo, "Tipo de Viga", f, grabar, binario);
    if (!grabar) {
        // The type is checked before it is stored, because the wall data further down are read or
        // skipped according to it.
        if (!tipo_leido_valido(tipo, formato)) vio_error_lectura(f);
        sec->tipoViga = (tipoViga_t)tipo;
    }
    fich_palabra_bool(f, &sec->hayAlaIzq, "hayAlaIzquierda", "NO hayAlaIzquieda", grabar, binario);
    fich_palabra_bool(f, &sec->hayAlaDer, "hayAlaDerecha", "NO hayAlaDerecha", grabar, binario);
    // Pointers and comments are paired by index, and their order is the order of the record: the
    // right flange comes before the left one.
    double *d[8] = {&sec->ancho, &sec->canto, &sec->alaDer, &sec->alaIzq,
                    &sec->cantoAla, &sec->desnivel, &sec->cantoTacon, &sec->descuelgue};
    const char *c[8] = {"Ancho", "Canto", "Ala Derecha", "Ala Izquierda", "Canto Ala", "Desnivel", "Canto tacon",
                        "Descuelgue"};
    for (int i = 0; i < 8; i++) double_con(d[i], c[i], f, grabar, binario);
    ushort_con(&sec->indiceVigaPretensada, "Indice de Viga Pretensada", f, grabar, binario);
    ushort_con(&sec->tipoVigaPretensada, "Tipo de Viga Pretensada", f, grabar, binario);
    // The rounding covers only these eight dimensions and happens only on reading, so writing
    // never alters the section.
    if (!grabar && formato < 65) {
        ASERTO(grabar == FALSO && con_version == FALSO);
        for (int i = 0; i < 8; i++) *d[i] = prec_redondea_decimales(*d[i], 4);
    }
    // Cleared before the optional fields, so that a record too old to hold them ends with zeros
    // and no wall data. The datos pointer is overwritten without being freed, so a section being
    // read into must not own wall data on entry.
    if (!grabar) {
        sec->tensionAdmisible = sec->moduloBalasto = 0.0;
        sec->datos = NULL;
    }
    if (formato > 52) {
        double_con(&sec->tensionAdmisible, "Tension Admisible", f, grabar, binario);
        double_con(&sec->moduloBalasto, "Modulo de Balasto", f, grabar, binario);
    }
    if (formato > 60 && sec->tipoViga == VMURO_OBRA) {
        // The new record belongs to the section, which is where vsec_libera_datos finds it.
        if (!grabar) sec->datos = (datosMuro *)mem_calloc(1, sizeof(datosMuro));
        vsec_lee_o_graba_datos_muro(sec->datos, f, grabar, binario);
    }
}

/* ---------------------------------------------------------------- old beam types */

void vi_convierte_seccion_antigua(planta_uni_t *pl, viga_t *vi, vtipo_antiguo_t *antigua)
{
    ASERTO_PUNTERO(vi);
    ASERTO_PUNTERO(antigua);
    // The legacy record is consumed on every path, even when there is no beam to convert, so the
    // caller must not use or free it afterwards.
    if (vi == NULL || antigua == NULL) {
        if (antigua != NULL) vta_libera(antigua);
        return;
    }
    // The old width includes the flanges and has to be saved before vsec_inicia resets the
    // section. Wall data are released first, since the reset would lose the pointer.
    const double total = vi->secViga.ancho;
    vsec_libera_datos(&vi->secViga);
    vsec_inicia(&vi->secViga);
    datosSeccionViga *s = &vi->secViga;
    double v = 0.0;
    if (vta_con_datos(antigua)) {
        s->alaIzq = prec_redondea_decimales(vta_ala_izquierda(antigua), 4);
        s->alaDer = prec_redondea_decimales(vta_d1(antigua), 4);
        // The meaning of v depends on the code: an addition to the slab depth for 2 and 3, a
        // downstand for 5, the whole depth for 29 and 30, and a level offset for 32. Without
        // legacy data it stays 0, as do the flanges' contributions.
        v = prec_redondea_decimales(vta_d2(antigua), 4);
        s->hayAlaIzq = s->alaIzq > 0.;
        s->hayAlaDer = s->alaDer > 0.;
    }
    double sup = 0, inf = 0;
    BOOL hayPa = FALSO;
    const int8_t codigo = vta_codigo(antigua);
    double cforj = 0;
    // Only codes 2, 3 and 4 need the slab depth. The call is made with the flanges already in the
    // beam but its new type not yet assigned.
    if (codigo == 2 || codigo == 3 || codigo == 4) cforj = vi_cotas_forjado(pl, NULL, vi, &sup, &inf, &hayPa, CIERTO);
    switch (codigo) {
    case 1:
        s->tipoViga = VPLANA_BOVEDILLA;
        ASERTO(s->hayAlaIzq || s->hayAlaDer);
        break;
    case 2:
        s->tipoViga = VT_CANTOF;
        // With a slab of 0.30 and v = 0.20 the depth becomes 0.50.
        s->canto = cforj + v;
        break;
    case 3:
        // Code 3 becomes an inverted beam when hayPa is set; otherwise it is a downstand type
        // shifted by v through desnivel. The depth is slab plus v in both cases.
        if (hayPa) {
            s->tipoViga = VT_INV_CANTOF;
        } else {
            s->tipoViga = VT_CANTOF;
            s->desnivel = v;
        }
        s->canto = cforj + v;
        break;
    case 4:
        s->tipoViga = VCELOSIA;
        if (!hayPa) s->canto = cforj;
        break;
    case 5:
        s->tipoViga = VPRETENSADA;
        s->cantoTacon = vta_canto_tacon(antigua);
        s->descuelgue = v;
        s->indiceVigaPretensada = vta_familia(antigua);
        s->tipoVigaPretensada = vta_tipo_pretensada(antigua);
        break;
    case 6:
    case 7:
    case 26:
    case 27:
    case 28:
    // These codes are carried over unchanged as the new type number, so the enum values must keep
    // matching them.
    case 31: s->tipoViga = (tipoViga_t)codigo; break;
    case 29:
        s->tipoViga = VT_CANTOF;
        s->canto = v;
        break;
    case 30:
        s->tipoViga = VT_INV_CANTOF;
        s->canto = v;
        break;
    case 32:
        s->tipoViga = VT_CANTOF;
        s->canto = prec_redondea_decimales(vta_canto_negativo(antigua), 4);
        s->desnivel = v;
        // The flanges read above are dropped here, so the subtraction after the switch leaves the
        // whole old width in ancho.
        s->alaIzq = s->alaDer = 0.0;
        s->hayAlaIzq = s->hayAlaDer = FALSO;
        break;
    case 33: ERROR_INTERNO(); s->tipoViga = VPLANA; break;
    default: s->tipoViga = VPLANA; break;
    }
    // The new ancho is the web alone: a total of 0.60 with two flanges of 0.15 leaves 0.30.
    // Flanges wider than the total would give a negative width, which the assertion reports.
    s->ancho = total - s->alaIzq - s->alaDer;
    ASERTO_TEXTO(s->ancho >= 0., "secNueva->ancho >= 0.");
    vta_libera(antigua);
}

BOOL vi_actualiza_alas_bovedilla(viga_t *vi)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || !vi_tiene_bovedillas(vi)) return FALSO;
    datosSeccionViga *s = &vi->secViga;
    if (s->tipoViga != VPLANA_BOVEDILLA && s->tipoViga != VCELOSIA) return FALSO;
    const double b = obra_ancho_bovedilla_rebajada(&vdefObra);
    // A flange of 0 means there is none on that side, so it neither counts as a difference nor
    // receives the job's width.
    const BOOL difiere = (s->alaIzq != 0. && fabs(s->alaIzq - b) > 0.00005) ||
                         (s->alaDer != 0. && fabs(s->alaDer - b) > 0.00005);
    if (!difiere) return FALSO;
    // Only the flanges change; ancho stays as it was, so the overall width follows them. Going
    // from 0.15 to 0.20 on both sides widens the beam by 0.10.
    if (s->alaIzq != 0.) s->alaIzq = b;
    if (s->alaDer != 0.) s->alaDer = b;
    return CIERTO;
}
