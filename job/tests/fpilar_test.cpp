// fpilar_test.cpp - the column records of the main job file: golden bytes
// of each section kind, round trips, the version gates, old pieces and base
// plates, damaged records, the writer's checks, and the column checks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "fpilar.h"
#include "obcarpil.h"
#include "obra_fixture.h"
#include "obranom.h"
#include "chkpilar.h"
#include "pilares.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "prueba_obraver.h"
#include "prueba_pilar.h"
#include "pzmetstr.h"
#include "pzmetdef.h"
#include "serperf.h"
#include "perdefec.h"
#include "cartela.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Values as the job file stores them, little-endian.
struct Bytes {
    // Holds the bytes built so far. The writers below append to it and return *this, so a record
    // reads as one chain in file order.
    std::string s;
    Bytes &u16(unsigned v) { return raw(v, 2); }
    Bytes &u32(uint32_t v) { return raw(v, 4); }
    // A negative value goes through its two's complement pattern: i32(-9) appends F7 FF FF FF.
    Bytes &i32(int32_t v) { return raw((uint32_t)v, 4); }
    Bytes &b(unsigned v) { return raw(v, 1); }
    Bytes &c(char v) { return raw((unsigned char)v, 1); }
    Bytes &f64(double d)
    {
        // The bits are copied, not converted, so the eight bytes are the double's own
        // representation. Reading them back gives exactly the same value, which is why the tests
        // can compare doubles with EXPECT_EQ.
        uint64_t u;
        memcpy(&u, &d, 8);
        return raw(u, 8);
    }
    Bytes &str(const std::string &t)
    {
        // A text is its length in two bytes and then its characters, with no terminator: "P7"
        // becomes 02 00 50 37, four bytes. The offsets of the damaged-record test count on this.
        u16((unsigned)t.size());
        s += t;
        return *this;
    }
    Bytes &raw(uint64_t v, int n)
    {
        // Shifting takes the low byte first whatever the byte order of the machine, and drops
        // everything above n bytes. raw(0x0102, 2) gives 02 01, and u16(60000) gives 60 EA.
        for (int i = 0; i < n; i++) s += char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // A series-form profile reference.
    Bytes &ref(const descr_perfil_t *p)
    {
        // The leading 1 comes before the reference proper. The indices are zero-based, so PL8 of
        // the test series goes out as series 0, profile 7, followed by its name.
        return b(1).u16(p->tipo_perfil).u16(DESCPERF_DE_SERIES).u16(p->indice_serie).u16(p->indice_perfil).str(
            p->nombre_perfil_debug);
    }
    // A steel member's record, as the member's own writer makes it.
    Bytes &miembro(const miembro_metalico_t *m, array_t *series)
    {
        // The member is not transcribed by hand: its bytes come from pzmetstr_graba. The golden
        // tests therefore check where the member sits in the column record, not the member's own
        // layout.
        FILE *f = tmpfile();
        pzmetstr_graba(m, series, NULL, f);
        const long n = ftell(f);
        rewind(f);
        std::string r((size_t)n, '\0');
        // A short read empties the piece, so the record comes out too short and the comparison
        // fails instead of passing on zero bytes.
        if (fread(&r[0], 1, r.size(), f) != r.size()) r.clear();
        fclose(f);
        s += r;
        return *this;
    }
};

// The job's series in these tests: flat bars PL1 .. PL10 (series 0).
array_t *g_series = nullptr;

// Picks the section kind that the builders below give to pieces, results and expected bytes. These
// numbers are not the stored ones: the DESCPIEZ_ constants go into the record.
enum Seccion { RECT, CIRC, METAL };

const char *const FIRMA = "PILARES";
const char *const TITULO = "T";
// Length of the header in front of a record: a zero byte, the version, the signature with its
// length (2 + 7) and the title with its length (2 + 1), 15 bytes in all. It must follow any change
// to FIRMA or TITULO.
const size_t CABECERA = 1 + 2 + 2 + 7 + 2 + 1;

// A rectangular result: transition stored or the default one.
tramo_result_t rect(bool transicion)
{
    // The zeroed start matters: fields not set here, such as the insufficient flag, stay at zero,
    // so the result is written in full.
    tramo_result_t t{};
    t.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    t.continua = CIERTO;
    t.rr.esq = {4, 3, 0.25};
    t.rr.caraX = {2, 1, 0.5};
    t.rr.caraY = {4, 2, 0.75};
    // This has to come after the face bars, since it halves them (2 gives 1 passing, 4 gives 2),
    // and before the block below, since it resets armadura_transicion to FALSO.
    pires_transicion_defecto(&t);
    if (transicion) {
        t.rr.armadura_transicion = CIERTO;
        // The passing counts equal the default ones. The stored transition differs from the
        // default in its flag and in the additional bars of the upper X face and the right Y face.
        t.rr.transCaraXSup = {1, 1};
        t.rr.transCaraXInf = {1, 0};
        t.rr.transCaraYIzq = {2, 0};
        t.rr.transCaraYDer = {2, 1};
    }
    t.rr.estrR = {2, 0, 0.15};
    t.rr.disp_cercos = prueba_disp_cercos(3);
    return t;
}

// Builds a sufficient result of the given section. For a rectangle a non-zero variante stores the
// transition; for steel it moves the profile on, 0 giving index 7 and 1 giving index 8; a circle
// ignores it.
tramo_result_t armado(Seccion s, int variante)
{
    if (s == RECT) return rect(variante != 0);
    tramo_result_t t{};
    if (s == CIRC) {
        t.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
        t.rc.barras = {8, 4, 1.25};
        t.rc.estrC = {1, 0, 0.2};
        t.rc.numCercosTodaSeccion = 2;
        t.rc.disp_cercos = prueba_disp_cercos(4);
    } else {
        t.tipoPil = DESCPIEZ_METALICA;
        // The descriptor is made against g_series, so g_series must already point at the series of
        // the job that will hold the result.
        t.rm.perfil = descperf_crea_de_serie(0, (uint16_t)(7 + variante), g_series);
    }
    return t;
}

// Builds a result with just its section type and the insufficient flag. Nothing else of it is
// stored, so the rest stays zero and the steel profile stays NULL.
tramo_result_t insuficiente(Seccion s)
{
    tramo_result_t t{};
    t.tipoPil = s == RECT ? DESCPIEZ_HORMIGON_RECTANGULAR : s == CIRC ? DESCPIEZ_HORMIGON_CIRCULAR : DESCPIEZ_METALICA;
    t.insuficiente = CIERTO;
    return t;
}

// The stored form of a span result, transcribed from the file layout.
void bytes_tramo(Bytes &b, const tramo_result_t &t)
{
    // An insufficient result ends here, after three bytes. A sufficient one goes on with the
    // continuity flag, so its first bar group starts at offset 4.
    b.u16((unsigned)t.tipoPil).b(t.insuficiente);
    if (t.insuficiente) return;
    b.b(t.continua);
    auto barras = [&](const grupo_barras_t &g) {
        b.b(g.numBarras);
        // An empty group is its zero count alone, one byte; a group with bars takes ten, with the
        // diameter index and the lap length.
        if (g.numBarras) b.b(g.indDiam).f64(g.solape);
    };
    auto cercos = [&](const disp_cercos_t *d) {
        // The ties nest two counts: how many ties there are and, for each, how many bars it goes
        // round, followed by the bar numbers in one byte apiece.
        b.b(d->numCercos);
        for (int c = 0; c < d->numCercos; c++) {
            b.b(d->cerco[c].numBarras);
            for (int i = 0; i < d->cerco[c].numBarras; i++) b.b(d->cerco[c].barra[i]);
        }
    };
    if (t.tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        barras(t.rr.esq);
        barras(t.rr.caraX);
        barras(t.rr.caraY);
        // The flag is written in both cases and the four face pairs follow it when it is set,
        // eight bytes in the order upper X, lower X, left Y, right Y. Swapping two faces would
        // still give a record of the right length.
        b.b(t.rr.armadura_transicion);
        if (t.rr.armadura_transicion)
            for (const transicion_cara_t *x : {&t.rr.transCaraXSup, &t.rr.transCaraXInf, &t.rr.transCaraYIzq,
                                               &t.rr.transCaraYDer})
                b.b(x->numBarrasPasan).b(x->numBarrasAdic);
        b.b(t.rr.estrR.numEstribos).b(t.rr.estrR.indDiam).f64(t.rr.estrR.separacion);
        cercos(t.rr.disp_cercos);
    } else if (t.tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        barras(t.rc.barras);
        b.b(t.rc.estrC.numEstribos).b(t.rc.estrC.indDiam).f64(t.rc.estrC.separacion);
        b.b(t.rc.numCercosTodaSeccion);
        cercos(t.rc.disp_cercos);
    } else {
        b.ref(t.rm.perfil);
    }
}

// Gives the five fields different values for one i, so that two swapped fields show in the bytes;
// calc_tramo(0) is 10, 20, 30, -40, 50. An entry takes 18 bytes in the record.
calc_tramo_t calc_tramo(int i) { return {(uint32_t)(10 + i), (uint32_t)(20 + i), (uint16_t)(30 + i), -40 - i, 50 + i}; }

// Job o is the source that the tests build and write; o2 is a second job into which records are
// read back. A column is prepared with pilar(), then calcula() and con_resultados() fill in what
// the columns present need, graba() and esperado() give its bytes, and lee() and leido() bring it
// back.
class FPilar : public PruebaObra {
protected:
    obra_t o{};
    obra_t o2{};
    uint16_t punto = 0;

    void SetUp() override
    {
        PruebaObra::SetUp();
        prepara(&o);
        // armado() takes its steel profiles from this global, so a test that rebuilds o has to set
        // it again.
        g_series = o.datosRes.series_perfiles;
        punto = prueba_anyade_punto(o.puntos, 1.0, 2.0);
    }
    void TearDown() override
    {
        obra_libera(&o);
        // A NULL point set marks o2 as not yet prepared; lee() goes by the same sign.
        if (o2.puntos != NULL) obra_libera(&o2);
        // The count is taken after both jobs are freed, so a column object that a writer, a reader
        // or a test did not release makes the test fail here.
        EXPECT_EQ(prueba_pilar_vivos(), 0);
        PruebaObra::TearDown();
    }

    static void prepara(obra_t *x)
    {
        // Two groups of one floor each: groups 1 and 2 over the foundation, which is group 0. The
        // columns' group ranges and storey numbers below rest on this.
        prueba_obra_grupos(x, {1, 1});
        x->nombre = cad_duplica("PRUEBA");
        x->titulo_1 = cad_duplica("Prueba");
        x->datosPlanosEstr->numPlanosCargasCim = 1;
        // The series that came with the job are released before the ten flat bars take their
        // place, since the next line overwrites the pointer.
        serperf_libera_series(&x->datosRes.series_perfiles);
        x->datosRes.series_perfiles = prueba_series_acero(10);
    }

    // The column of the tests: on the foundation up to group 2, one storey
    // a group, with n spans at its start group.
    pilar_t &pilar(Seccion s, uint16_t n = 1)
    {
        // Adding a column may move the whole array, so a pilar_t reference from an earlier call is
        // no longer valid after this one. What a column points to, such as its results, stays
        // where it was.
        o.pilar = (pilar_t *)mem_realloc(o.pilar, (o.numPilares + 1) * sizeof(pilar_t));
        pilar_t &p = o.pilar[o.numPilares++];
        // The new element is raw memory. Zeroing it leaves calc, result and dat_placa_anclaje NULL
        // until something sets them, and a concrete column keeps its plate data NULL.
        memset(&p, 0, sizeof p);
        p.ref = cad_duplica("P7");
        p.punto = punto;
        p.cimentacion_o_apeo = 'A';
        p.giro = 0.5;
        p.desplazamiento_x = 0.1;
        p.desplazamiento_y = -0.2;
        p.fijacion = 3;
        p.gpi = 0;
        p.gpf = 2;
        p.primeraPlanta = 0;
        p.numPlantas = 2;
        p.cota_inf_apoyo_gpi = -1.0;
        p.cota_sup_apoyo_gpi = -0.8;
        p.tipo_tramo_apoyo_gpi = TRAMO_PILAR_DISTINTO;
        p.tramos_gpi.numTramos = n;
        p.tramos_gpi.tramo = n > 0 ? (tramo_pilar_t *)mem_calloc(n, sizeof(tramo_pilar_t)) : NULL;
        // The spans go up in steps of 0.2: with n = 2 they are -0.6 to -0.5 and -0.4 to -0.3. With
        // n = 0 the list pointer is NULL and this loop does not run.
        for (uint16_t i = 0; i < n; i++) p.tramos_gpi.tramo[i] = {-0.6 + 0.2 * i, -0.5 + 0.2 * i, TRAMO_PILAR_DISTINTO};
        p.planta = (planta_pilar_t *)mem_calloc(2, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < 2; k++) {
            planta_pilar_t &pp = p.planta[k];
            pp.coef[0] = pp.coef[1] = 1.0;
            pp.coef[2] = 0.7;
            // The last coefficient is 1.0 in the first storey and 2.0 in the second, so that
            // storeys written in the wrong order show in the bytes.
            pp.coef[3] = 1.0 + k;
            pp.pieza = s == RECT   ? descpiez_crea_hormigon_rectangular(0.3, 0.4)
                       : s == CIRC ? descpiez_crea_hormigon_circular(0.5)
                                   : prueba_pieza_acero(o.datosRes.series_perfiles, 0, 2, CIERTO);
            pp.tramos.numTramos = 1;
            pp.tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
            pp.tramos.tramo[0] = {-0.3, 0.0, TRAMO_PILAR_ULTIMO};
        }
        // One block of six offsets, matching the single plan that prepara() sets. A test with
        // another number of plans has to adjust this array itself.
        p.desplRotulos = (double (*)[6])mem_calloc(1, sizeof(double[6]));
        const double d[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
        memcpy(p.desplRotulos[0], d, sizeof d);
        carga_horz_pilar_t *ch = (carga_horz_pilar_t *)mem_calloc(2, sizeof(carga_horz_pilar_t));
        // One load of each form: the point load is stored without its second height, in 22 bytes,
        // and the uniform one with it, in 30.
        ch[0] = {1, CARGA_PUNTUAL, 0, 2.0, 1.5, 0.0};
        ch[1] = {3, CARGA_UNIFORME, 1, 0.5, 0.25, 2.5};
        p.cargaHorz = ch;
        p.numCargasHorz = 2;
        carga_vert_pilar_t *cv = (carga_vert_pilar_t *)mem_calloc(1, sizeof(carga_vert_pilar_t));
        cv[0] = {CARGA_MX, 1, -3.0};
        p.cargaVert = cv;
        p.numCargasVert = 1;
        if (s == METAL) {
            p.dat_placa_anclaje = datancl_crea(NULL, FALSO, 0.4, 0.5);   // no plate, given widths
        }
        return p;
    }

    // Marks the job as calculated and gives calculation data to the groups and to the columns that
    // exist now, so it comes after pilar(). Called with no columns it sets just the flag and the
    // group data, which is what the old-version tests use.
    void calcula()
    {
        o.calculada = CIERTO;
        o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        for (uint16_t g = 0; g < o.numGrupos; g++) o.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        for (uint16_t i = 0; i < o.numPilares; i++) {
            pilar_t &p = o.pilar[i];
            p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
            // 70000 does not fit in 16 bits: stored in two bytes it would come back as 4464, so
            // the test shows the field takes four.
            p.calc->entero_1 = 70000;
            p.calc->entero_2 = 8;
            p.calc->posArranques = -9;
            p.calc->modulo_balasto_base = 0.5;
            for (uint16_t t = 0; t < p.calc->numTramos; t++) p.calc->tramo[t] = calc_tramo(t);
            for (uint16_t k = 0; k < p.numPlantas; k++) {
                p.planta[k].calc = pilcalc_crea(1);
                // Entries 5 and 6 go to the storeys and those from 0 up to the start group, so the
                // two sets cannot be taken for one another.
                p.planta[k].calc->tramo[0] = calc_tramo(5 + k);
            }
        }
    }

    void con_resultados(Seccion s)
    {
        o.con_resultados = CIERTO;
        for (uint16_t i = 0; i < o.numPilares; i++) {
            pilar_t &p = o.pilar[i];
            p.result = pires_crea(p.tramos_gpi.numTramos);
            // A steel column's start result is not in the record, and the reader sets it to an
            // insufficient steel one. Giving o the same value keeps the source and the column read
            // back alike.
            p.result->arranque = s == METAL ? insuficiente(METAL) : armado(s, 0);
            p.result->valor_resultado = 2.5;
            // The first span gets variant 1 and those after it are insufficient, so a column with
            // two start spans stores the long and the short form one after the other.
            for (uint16_t t = 0; t < p.result->numTramos; t++)
                p.result->tramo[t] = t == 0 ? armado(s, 1) : insuficiente(s);
            for (uint16_t k = 0; k < p.numPlantas; k++) {
                p.planta[k].result = pires_crea(1);
                // The first storey gets variant 0 and the second variant 1, so a rectangular
                // column has both the default and the stored transition.
                p.planta[k].result->tramo[0] = armado(s, k % 2);
            }
        }
    }

    // The stored form of column i at the current version, transcribed.
    std::string esperado(uint16_t i)
    {
        const pilar_t &p = o.pilar[i];
        // Written independently of fpil_graba_pilar, so an error made alike in the writer and the
        // reader, which a round trip would let through, still shows. A change in the stored layout
        // must be made here too.
        Bytes b;
        b.str(p.ref).u16(p.punto).c(p.cimentacion_o_apeo).f64(p.giro).f64(p.desplazamiento_x).f64(p.desplazamiento_y);
        b.u16(p.fijacion).u16(p.gpi).u16(p.gpf).u16(p.primeraPlanta).u16(p.numPlantas);
        b.f64(p.cota_inf_apoyo_gpi).f64(p.cota_sup_apoyo_gpi).u16(p.tipo_tramo_apoyo_gpi);
        auto tramos = [&](const tramos_pilar_t &t) {
            b.u16(t.numTramos);
            for (uint16_t j = 0; j < t.numTramos; j++)
                b.f64(t.tramo[j].cota_inferior).f64(t.tramo[j].cota_superior).u16(t.tramo[j].tipo_tramo);
        };
        // The number of entries is not written: it equals the number of spans listed earlier in
        // the record, and a reader must have read those first.
        auto calc = [&](const calc_pilar_t *c) {
            for (uint16_t j = 0; j < c->numTramos; j++) {
                const calc_tramo_t &e = c->tramo[j];
                b.u32(e.nudo).u32(e.parte).u16(e.numPuntosEsf).i32(e.posEsfuerzos).i32(e.posEnvolventes);
            }
        };
        tramos(p.tramos_gpi);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            const planta_pilar_t &pp = p.planta[k];
            for (double c : pp.coef) b.f64(c);
            const descpiez_t *z = pp.pieza;
            b.b(1).u16((unsigned)descpiez_tipo(z));
            // A rectangle adds two sides, a circle its diameter, and steel the member followed by
            // one byte that tells whether it is turned.
            if (descpiez_tipo(z) == DESCPIEZ_HORMIGON_RECTANGULAR) b.f64(descpiez_hdim_x(z)).f64(descpiez_hdim_y(z));
            else if (descpiez_tipo(z) == DESCPIEZ_HORMIGON_CIRCULAR) b.f64(descpiez_hdiam(z));
            else b.miembro(descpiez_piezamet(z), o.datosRes.series_perfiles).b(descpiez_traspuesta(z) ? 1 : 0);
            tramos(pp.tramos);
            // The storey's calculation entries and results follow its own spans, storey by storey.
            // Those of the start group come after the last storey.
            if (o.calculada) calc(pp.calc);
            if (o.con_resultados)
                for (uint16_t j = 0; j < pp.result->numTramos; j++) bytes_tramo(b, pp.result->tramo[j]);
        }
        // The first storey's piece decides whether the record carries plate data and leaves out
        // the start result.
        bool metal = descpiez_tipo(p.planta[0].pieza) == DESCPIEZ_METALICA;
        if (metal) {
            const datancl_anclaje_t *a = p.dat_placa_anclaje->anclaje;   // version 3, no plate
            b.b(3).b(0).b(a->anchos_por_defecto);
            // The widths are stored when they are given ones; with default widths the flag byte
            // ends the block. The tests' steel column gives 0.4 and 0.5.
            if (!a->anchos_por_defecto) b.f64(a->ancho_x_anclaje).f64(a->ancho_y_anclaje);
        }
        if (o.calculada) {
            b.u32(p.calc->entero_1).u32(p.calc->entero_2).i32(p.calc->posArranques).f64(p.calc->modulo_balasto_base);
            calc(p.calc);
        }
        if (o.con_resultados) {
            // The start result goes before the column's own value, and the start spans' results
            // after it.
            if (!metal) bytes_tramo(b, p.result->arranque);
            b.f64(p.result->valor_resultado);
            for (uint16_t j = 0; j < p.result->numTramos; j++) bytes_tramo(b, p.result->tramo[j]);
            if (metal) b.b(0);   // no plate results: none asked for
        }
        // The number of plans belongs to the job, not to the record. With no plans nothing is
        // written, and the NULL desplRotulos is not touched.
        for (uint16_t j = 0; j < o.datosPlanosEstr->numPlanosCargasCim; j++)
            for (double d : p.desplRotulos[j]) b.f64(d);
        const carga_horz_pilar_t *ch = (const carga_horz_pilar_t *)p.cargaHorz;
        b.u16(p.numCargasHorz);
        for (uint16_t j = 0; j < p.numCargasHorz; j++) {
            b.u16(ch[j].direccion).u16(ch[j].forma).u16(ch[j].cce).f64(ch[j].valor).f64(ch[j].cota1);
            // The second height is there for the uniform form alone, so a reader must know the
            // form to find where the next load starts.
            if (ch[j].forma == CARGA_UNIFORME) b.f64(ch[j].cota2);
        }
        const carga_vert_pilar_t *cv = (const carga_vert_pilar_t *)p.cargaVert;
        b.u16(p.numCargasVert);
        for (uint16_t j = 0; j < p.numCargasVert; j++) b.u16(cv[j].tipo).u16(cv[j].cce).f64(cv[j].valor);
        return b.s;
    }

    // The same file under two names: the path that the program's own routines take, and the host
    // path, inside the test unit, that the tests read and write directly.
    static const char *ruta() { return "\\usr\\VELK\\PILAR.BIN"; }
    std::string fichero() const { return unidad.en("usr/VELK/PILAR.BIN"); }

    // The record of column i of obra written on a stream of its own; the
    // bytes after the header.
    std::string graba(const obra_t &x, uint16_t i)
    {
        FILE *f = bin_abre_escritura(ruta(), 60, FIRMA, TITULO, NULL);
        fpil_graba_pilar(f, &x, i);
        bin_cierra_escritura(f, ruta(), NULL);
        std::string todo = UnidadPrueba::lee(fichero());
        // A file shorter than its header gives an empty text, which compares as different instead
        // of making substr throw.
        return todo.size() >= CABECERA ? todo.substr(CABECERA) : "";
    }

    // A second job like o (flags and plans too) whose column 0 is read from
    // cuerpo at the version given; answers whether the whole body was read.
    bool lee(const std::string &cuerpo, uint16_t version, antperf_datos_t *antiguas = NULL)
    {
        Bytes cab;
        // The header says 60 whatever the version under test. The old layouts are chosen by the
        // version argument handed to fpil_lee_pilar.
        cab.b(0).u16(60).str(FIRMA).str(TITULO);
        UnidadPrueba::escribe(fichero(), cab.s + cuerpo);
        // o2 is prepared on the first call and kept afterwards, so later calls add columns to the
        // same job. A test that prepared o2 itself, with other series for instance, keeps what it
        // set up.
        if (o2.puntos == NULL) {
            prepara(&o2);
            prueba_anyade_punto(o2.puntos, 1.0, 2.0);
        }
        // The reader learns from the job, not from the record, whether calculation data, results
        // and label offsets are present. If these differed from o, it would look for blocks that
        // are not there or skip ones that are.
        o2.calculada = o.calculada;
        o2.con_resultados = o.con_resultados;
        o2.datosPlanosEstr->numPlanosCargasCim = o.datosPlanosEstr->numPlanosCargasCim;
        // The group data is made once, the first time a calculated job is needed; the test on
        // calcCim keeps a later call from replacing it.
        if (o.calculada && o2.calcCim == NULL) {
            o2.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
            for (uint16_t g = 0; g < o2.numGrupos; g++)
                o2.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        }
        o2.pilar = (pilar_t *)mem_realloc(o2.pilar, (o2.numPilares + 1) * sizeof(pilar_t));
        // The reader gets a zeroed column, as realloc leaves the new element undefined. An
        // optional block that the record does not hold thus stays NULL and its count zero.
        memset(&o2.pilar[o2.numPilares], 0, sizeof(pilar_t));
        o2.numPilares++;
        uint16_t v;
        char *titulo;
        FILE *f = bin_abre_lectura(ruta(), 60, FIRMA, NULL, &v, &titulo);
        cad_libera(titulo);
        fpil_lee_pilar(f, version, &o2, (uint16_t)(o2.numPilares - 1), antiguas);
        // A byte left over means that the reader took a shorter layout than the one written, and
        // the answer is false.
        bool todo = fgetc(f) == EOF;
        bin_cierra_lectura(f, ruta(), NULL);
        return todo;
    }
    // The column read last. The next lee() may move the array, so the reference must not be kept
    // across it.
    pilar_t &leido() { return o2.pilar[o2.numPilares - 1]; }
};

// ---------------------------------------------------------------- current version

struct CasoGolden {
    Seccion seccion;
    uint16_t tramos_gpi;
    uint16_t planos;
};

TEST_F(FPilar, CadaSeccionSeGrabaComoSuFormaYVuelveIgual)
{
    // Besides the three sections, the cases cover two start spans, a start group with none, and a
    // job with no foundation plans.
    const CasoGolden casos[] = {{RECT, 1, 1}, {CIRC, 2, 1}, {METAL, 1, 1}, {RECT, 0, 1}, {CIRC, 1, 0}};
    for (const CasoGolden &c : casos) {
        SCOPED_TRACE(testing::Message() << "seccion " << c.seccion << " tramos " << c.tramos_gpi << " planos " << c.planos);
        // Both jobs are rebuilt for each case, so that the column under test is column 0 of each
        // and the plan count applies to it alone. Clearing o2 also makes lee() prepare it anew.
        obra_libera(&o);
        if (o2.puntos != NULL) obra_libera(&o2);
        o = obra_t{};
        o2 = obra_t{};
        prepara(&o);
        // The old series went with the old job; without this line armado(METAL) would use a
        // released pointer.
        g_series = o.datosRes.series_perfiles;
        punto = prueba_anyade_punto(o.puntos, 1.0, 2.0);
        o.datosPlanosEstr->numPlanosCargasCim = c.planos;
        pilar_t &p = pilar(c.seccion, c.tramos_gpi);
        if (c.planos == 0) {
            // pilar() makes one block of offsets in every case, while a job without plans has none
            // and the column read back is expected to have NULL.
            mem_free(p.desplRotulos);
            p.desplRotulos = NULL;
        }
        calcula();
        con_resultados(c.seccion);

        std::string bytes = graba(o, 0);
        // First the writer is held against the transcription, then the bytes are read and written
        // again from o2. Together they check the layout and that the reader keeps every stored
        // value.
        EXPECT_EQ(bytes, esperado(0));
        ASSERT_TRUE(lee(bytes, 60));
        EXPECT_EQ(graba(o2, 0), bytes);

        const pilar_t &q = leido();
        EXPECT_STREQ(q.ref, "P7");
        EXPECT_EQ(q.tipo_tramo_apoyo_gpi, TRAMO_PILAR_DISTINTO);
        ASSERT_NE(q.calc, nullptr);
        ASSERT_NE(q.result, nullptr);
        EXPECT_EQ(q.calc->numTramos, c.tramos_gpi);
        EXPECT_EQ(q.result->numTramos, c.tramos_gpi);
        // With no spans in the start group the calculation data still exists, but its list is
        // NULL.
        EXPECT_EQ(q.calc->tramo == NULL, c.tramos_gpi == 0);
        EXPECT_EQ(q.desplRotulos == NULL, c.planos == 0);
        EXPECT_EQ(q.numCargasHorz, 2);
        EXPECT_EQ(((carga_horz_pilar_t *)q.cargaHorz)[1].cota2, 2.5);
        EXPECT_EQ(((carga_vert_pilar_t *)q.cargaVert)[0].tipo, CARGA_MX);
        // The second storey has variant 1, so the transition is stored here: the right Y face was
        // {2, 1} in rect(). The start result has variant 0 and shows the default.
        const tramo_result_t &t = q.planta[1].result->tramo[0];
        if (c.seccion == RECT) {
            EXPECT_EQ(t.rr.armadura_transicion, CIERTO);
            EXPECT_EQ(t.rr.transCaraYDer.numBarrasAdic, 1);
            EXPECT_EQ(q.result->arranque.rr.armadura_transicion, FALSO);
        } else if (c.seccion == CIRC) {
            EXPECT_EQ(t.rc.numCercosTodaSeccion, 2);
            EXPECT_EQ(t.rc.disp_cercos->numCercos, 4);
        } else {
            // Variant 1 gives profile index 7 + 1 = 8.
            EXPECT_EQ(t.rm.perfil->indice_perfil, 8);
            EXPECT_EQ(q.result->arranque.tipoPil, DESCPIEZ_METALICA);
            // The record says nothing of the start result of a steel column; this value is the
            // reader's own.
            EXPECT_EQ(q.result->arranque.insuficiente, CIERTO);
            EXPECT_EQ(q.result->res_placa_anclaje, nullptr);
            ASSERT_NE(q.dat_placa_anclaje->anclaje, nullptr);
            EXPECT_EQ(q.dat_placa_anclaje->anclaje->ancho_y_anclaje, 0.5);
        }
        if (c.seccion != METAL) {
            EXPECT_EQ(q.dat_placa_anclaje, nullptr);
        }
    }
}

TEST_F(FPilar, SinCalculoNiResultadosNoHayNadaDeEllos)
{
    // Steel is used because its plate data is input, not a result: it is stored and read back
    // although the job has neither calculation nor results.
    pilar(METAL);
    std::string bytes = graba(o, 0);
    EXPECT_EQ(bytes, esperado(0));
    ASSERT_TRUE(lee(bytes, 60));
    EXPECT_EQ(leido().calc, nullptr);
    EXPECT_EQ(leido().result, nullptr);
    EXPECT_NE(leido().dat_placa_anclaje, nullptr);
}

// Debug mode sticks to the run once a header was written with it: the
// debug file is written and read back in a process of its own.
TEST_F(FPilar, EnUnFicheroDeDepuracionCadaValorLlevaSuMarca)
{
    pilar(CIRC, 2);
    calcula();
    con_resultados(CIRC);
    const std::string normal = graba(o, 0);
    // The child process ends with code 0 whether or not the records match, so the verdict is the
    // text it prints: "igual" is required, and "distinto" does not match it.
    EXPECT_EXIT(
        {
            unidad.pon("GRABARCONDEBUG", "1");
            const std::string depuracion = graba(o, 0);
            bool ok = depuracion.size() > normal.size() + 100;
            // The reader follows the header's mode.
            uint16_t v;
            char *titulo;
            prepara(&o2);
            prueba_anyade_punto(o2.puntos, 1.0, 2.0);
            o2.calculada = CIERTO;
            o2.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
            for (uint16_t g = 0; g < o2.numGrupos; g++)
                o2.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
            o2.con_resultados = CIERTO;
            o2.numPilares = 1;
            o2.pilar = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
            FILE *f = bin_abre_lectura(ruta(), 60, FIRMA, NULL, &v, &titulo);
            cad_libera(titulo);
            fpil_lee_pilar(f, 60, &o2, 0, NULL);
            ok = ok && fgetc(f) == EOF;
            bin_cierra_lectura(f, ruta(), NULL);
            ok = ok && graba(o2, 0) == depuracion;
            fprintf(stderr, ok ? "igual\n" : "distinto\n");
            _exit(0);
        },
        testing::ExitedWithCode(0), "igual");
}

// ---------------------------------------------------------------- older versions

// A rectangular column with calculation data and results as a file of that
// version holds it.
std::string rect_antiguo(uint16_t v)
{
    // The version gates, in order of the record: span kinds from 45, section type numbers changed
    // at 44, transition from 28, a plate flag in 41 alone, the value after the three integers from
    // 33, horizontal loads from 11 and vertical ones from 47.
    Bytes b;
    auto result = [&]() {
        // A rectangle was type 2 before version 44 and is 0 from then on. The two bytes after it
        // are the insufficient and the continuity flags, both zero.
        b.u16(v >= 44 ? 0 : 2).b(0).b(0);
        b.b(4).b(3).f64(0.25).b(2).b(1).f64(0.5).b(4).b(2).f64(0.75);
        // The flag, then the pairs {1, 1}, {1, 0}, {2, 0} and {2, 1}. The passing counts are half
        // of the 2 and 4 face bars, as in the default, so the flag and the additional bars are
        // what tells a stored transition apart.
        if (v >= 28) b.b(1).b(1).b(1).b(1).b(0).b(2).b(0).b(2).b(1);
        b.b(2).b(0).f64(0.15);
        b.b(1).b(2).b(1).b(2);   // one tie round bars 1 and 2
    };
    b.str("P1").u16(0).c('C').f64(0).f64(0).f64(0).u16(0).u16(0).u16(2).u16(0).u16(2).f64(-1.0).f64(-0.8);
    if (v >= 45) b.u16(4);
    b.u16(1).f64(-0.1).f64(0.0);
    if (v >= 45) b.u16(4);
    for (int k = 0; k < 2; k++) {
        for (int i = 0; i < 4; i++) b.f64(1.0);
        if (v >= 44)
            b.b(1).u16(DESCPIEZ_HORMIGON_RECTANGULAR).f64(0.3).f64(0.4);
        else
            b.u16(2).f64(0.3).f64(0.4);
        // The span list, the calculation entry and the result follow the piece in each storey, as
        // in the current layout.
        b.u16(1).f64(-0.3).f64(0.0);
        if (v >= 45) b.u16(1);
        b.u32(1).u32(2).u16(3).i32(-4).i32(5);
        result();
    }
    // Version 41 has a flag byte for plate data here, and zero means that there is none. Without
    // this byte what follows would be read one byte off.
    if (v == 41) b.b(0);
    b.u32(7).u32(8).i32(-9);
    if (v >= 33) b.f64(0.5);
    b.u32(1).u32(2).u16(3).i32(-4).i32(5);
    // This one is the start result; the one after the 2.5 belongs to the single start span.
    result();
    b.f64(2.5);
    result();
    for (int i = 0; i < 6; i++) b.f64(1.01);
    if (v >= 11) b.u16(1).u16(2).u16(1).u16(0).f64(2.0).f64(1.5);
    if (v >= 47) b.u16(1).u16(2).u16(0).f64(-3.0);
    return b.s;
}

TEST_F(FPilar, CadaVersionLeeLoQueGuardaYDaLoDemasPorDefecto)
{
    struct {
        // The flags tell which optional values a version holds. The versions stand on both sides
        // of the gates, such as 27 and 28 for the transition or 46 and 47 for the vertical loads.
        uint16_t version;
        bool tipos, transicion, valor_calc, horz, vert;
    } casos[] = {
        {10, 0, 0, 0, 0, 0}, {11, 0, 0, 0, 1, 0}, {27, 0, 0, 0, 1, 0}, {28, 0, 1, 0, 1, 0}, {32, 0, 1, 0, 1, 0},
        {33, 0, 1, 1, 1, 0}, {40, 0, 1, 1, 1, 0}, {41, 0, 1, 1, 1, 0}, {43, 0, 1, 1, 1, 0}, {44, 0, 1, 1, 1, 0},
        {45, 1, 1, 1, 1, 0}, {46, 1, 1, 1, 1, 0}, {47, 1, 1, 1, 1, 1}, {60, 1, 1, 1, 1, 1},
    };
    // o has no columns here. It lends its flags to o2 through lee(), since the old records hold
    // calculation data and results.
    calcula();
    o.con_resultados = CIERTO;
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        // The check on the whole body matters most at the gates: a block read one version too
        // early or too late shifts what follows or leaves bytes over.
        ASSERT_TRUE(lee(rect_antiguo(c.version), c.version));
        const pilar_t &q = leido();
        EXPECT_EQ(q.tipo_tramo_apoyo_gpi, c.tipos ? 4 : TRAMO_PILAR_SIN_ASIGNAR);
        EXPECT_EQ(q.tramos_gpi.tramo[0].tipo_tramo, c.tipos ? 4 : TRAMO_PILAR_SIN_ASIGNAR);
        EXPECT_EQ(q.planta[1].tramos.tramo[0].tipo_tramo, c.tipos ? 1 : TRAMO_PILAR_SIN_ASIGNAR);
        EXPECT_EQ(descpiez_tipo(q.planta[0].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
        EXPECT_DOUBLE_EQ(descpiez_hdim_y(q.planta[0].pieza), 0.4);
        // Before version 33 the value is not in the file and the reader gives -1.0.
        EXPECT_EQ(q.calc->modulo_balasto_base, c.valor_calc ? 0.5 : -1.0);
        EXPECT_EQ(q.calc->tramo[0].posEsfuerzos, -4);
        for (const tramo_result_t *t : {&q.result->arranque, &q.result->tramo[0], &q.planta[0].result->tramo[0]}) {
            EXPECT_EQ(t->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
            EXPECT_EQ(t->rr.armadura_transicion, c.transicion ? CIERTO : FALSO);
            // Without a stored transition each face passes half its bars.
            EXPECT_EQ(t->rr.transCaraXSup.numBarrasPasan, 1);
            // The upper X face is stored as {1, 1}: its additional bar is there from version 28
            // and is zero when the transition is the default one.
            EXPECT_EQ(t->rr.transCaraXSup.numBarrasAdic, c.transicion ? 1 : 0);
            EXPECT_EQ(t->rr.transCaraYDer.numBarrasPasan, 2);
            EXPECT_EQ(t->rr.transCaraYDer.numBarrasAdic, c.transicion ? 1 : 0);
        }
        EXPECT_EQ(q.numCargasHorz, c.horz ? 1 : 0);
        EXPECT_EQ(q.cargaHorz == NULL, !c.horz);
        EXPECT_EQ(q.numCargasVert, c.vert ? 1 : 0);
        EXPECT_EQ(q.cargaVert == NULL, !c.vert);
    }
}

TEST_F(FPilar, UnFicheroDeVersionCeroMarcaElPuntoEnLosGruposDelPilar)
{
    calcula();
    o.con_resultados = CIERTO;
    ASSERT_TRUE(lee(rect_antiguo(0), 0));
    // The record runs from group 0 to group 2, and reading it at version 0 marks its point in all
    // three, both ends included.
    for (uint16_t a = 0; a <= 2; a++) EXPECT_TRUE(prueba_punto_asociado(o2.puntos, leido().punto, a)) << a;
    // A fresh o2 is needed: the point set of the old one already has the marks, and the check for
    // version 1 would find them.
    obra_libera(&o2);
    o2 = obra_t{};
    ASSERT_TRUE(lee(rect_antiguo(1), 1));
    EXPECT_FALSE(prueba_punto_asociado(o2.puntos, leido().punto, 1));
}

// A steel column of that version: its piece (old form before the piece
// library), its span results, the version-41 plate block and the plate.
struct Acero {
    // One case: the version decides the layout, tipo_placa is 0 for given widths and 1 for a
    // plate, and ancho is stored just for type 0 from version 42 on.
    uint16_t version;
    uint16_t tipo_placa;
    double ancho[2];
};

// Series 0 of the job's series (v >= 40): the pieces on PL3, turned, the
// results on PL8; before the series the old series 0 of the file's tables
// (pov_tablas_antiguas_de_prueba: UPN, 2UPN100 and 2UPN120), the pieces on
// its profile 1, the results on profile 0.
std::string acero_antiguo(const Acero &a, array_t *series)
{
    uint16_t v = a.version;
    Bytes b;
    // Indices are zero-based, so 7 names PL8 and 2 names PL3.
    descr_perfil_t *pl8 = descperf_crea_de_serie(0, 7, series), *pl3 = descperf_crea_de_serie(0, 2, series);
    auto perfil = [&]() {
        // From version 40 a result carries the full reference. Before it, a bare profile number
        // with no series, so the reader has to take the series from elsewhere.
        if (v >= 40)
            b.ref(pl8);
        else
            b.u16(0);
    };
    auto result = [&]() {
        // Steel was type 3 before version 44 and is 2 from then on.
        b.u16(v >= 44 ? 2 : 3).b(0).b(1);
        perfil();
    };
    b.str("P1").u16(0).c('C').f64(0).f64(0).f64(0).u16(0).u16(0).u16(2).u16(0).u16(2).f64(-1.0).f64(-0.8);
    if (v >= 45) b.u16(4);
    b.u16(1).f64(-0.1).f64(0.0);
    if (v >= 45) b.u16(4);
    for (int k = 0; k < 2; k++) {
        for (int i = 0; i < 4; i++) b.f64(1.0);
        // Three forms of the same turned piece: a whole member from 44, a type with a reference
        // from 40, and before that the old series and profile numbers. The last value, 1, is the
        // turned flag in all three.
        if (v >= 44) {
            miembro_metalico_t *m = prueba_miembro_de_serie(series, 0, 2);
            b.b(1).u16(DESCPIEZ_METALICA).miembro(m, series).b(1);
            pzmetstr_libera(m);
        } else if (v >= 40) {
            b.u16(3).ref(pl3).u16(1);
        } else {
            b.u16(3).u16(0).u16(1).u16(1);
        }
        b.u16(1).f64(-0.3).f64(0.0);
        if (v >= 45) b.u16(1);
        result();
    }
    if (v == 41) {   // the obsolete block: a version-0 plate part
        b.b(1).u16(0).u16(0).u16(0).f64(2750.0).u16(0).f64(5100.0);
        b.u16(0).u16(0).u16(0).u16(0).u16(0).f64(0.0).u16(1).f64(0.03);
    }
    if (v >= 42) {   // plate data of version 1: a plate, or given widths
        // The first byte is the version of the plate data and the second its kind. For given
        // widths a zero flag says that they are not the default ones, and the two widths follow.
        b.b(1).b(a.tipo_placa);
        if (a.tipo_placa == 0) {
            b.b(0).f64(a.ancho[0]).f64(a.ancho[1]);
        } else {
            b.u16(0).u16(0).u16(0).f64(2750.0).u16(0).f64(5100.0).u16(0).u16(0).u16(0).u16(0).u16(0).f64(0.0).u16(0);
        }
    }
    // Below version 40 a steel record does have a start result. It must be taken out of the stream
    // for the 2.5 to be found, although the column read does not keep it.
    if (v < 40) result();   // the old start result, dropped
    b.f64(2.5);
    result();
    if (v == 41) {   // the obsolete result: a version-0 plate part, k 2
        b.u16(0).u16(2).u16(0).u16(0).f64(2750.0).f64(0.4).f64(0.4).f64(0.02);
        b.u16(1).f64(0.05).u16(0).u16(0).f64(5100.0).u16(0).f64(20.0);
        b.u32(2).f64(-0.15).f64(0.0).f64(0.15).f64(0.0);
        b.u16(1).f64(0.5).u16(0).u16(0).u16(1).f64(0.0).f64(0.0);
    }
    if (v >= 42) b.b(0);   // no plate results
    for (int i = 0; i < 6; i++) b.f64(1.01);
    if (v >= 11) b.u16(0);
    if (v >= 47) b.u16(0);
    // ref() copied the names into the bytes, so the descriptors can go before the record is
    // returned.
    descperf_libera(&pl8);
    descperf_libera(&pl3);
    return b.s;
}

TEST_F(FPilar, PiezasYPlacasDeAceroDeVersionesAntiguas)
{
    struct {
        Acero a;
        bool placa_leida;   // the stored plate stays; else the default plate
    } casos[] = {
        {{39, 0, {0, 0}}, false},      // old tables, default plate
        {{40, 0, {0, 0}}, false},
        {{41, 0, {0, 0}}, false},      // obsolete plate block and result dropped
        {{42, 0, {0.04, 0.04}}, false},  // anchorage narrower than the member (0.06 deep): default
        {{43, 0, {10.0, 1.0}}, true},
        {{43, 0, {0.02, 10.0}}, false},   // narrower along one side only
        {{43, 1, {0, 0}}, true},       // only an anchorage zone is checked
        {{44, 0, {0.1, 0.1}}, true},   // no check from the piece library's version
    };
    // Just the results flag is set: the records of acero_antiguo() hold no calculation entries,
    // and a calculated job would make the reader look for them.
    o.con_resultados = CIERTO;
    for (const auto &c : casos) {
        uint16_t v = c.a.version;
        SCOPED_TRACE(testing::Message() << "version " << v << " placa " << c.a.tipo_placa);
        // Before the series the job's series come from the old tables the
        // file holds, read by the old tables' own reader.
        antperf_datos_t *antiguas = NULL;
        // Each case starts from a new o2, because a version below 40 replaces its series with the
        // ones converted from the old tables.
        if (o2.puntos != NULL) {
            obra_libera(&o2);
            o2 = obra_t{};
        }
        prepara(&o2);
        prueba_anyade_punto(o2.puntos, 1.0, 2.0);
        if (v < 40) {
            FILE *t = tmpfile();
            pov_tablas_antiguas_de_prueba(t);
            rewind(t);
            // The flat bars are released first, since the conversion fills this same pointer with
            // the series of the old tables.
            serperf_libera_series(&o2.datosRes.series_perfiles);
            antiguas = antperf_inicia_conversion_obra(t, FALSO, &o2.datosRes.series_perfiles);
            fclose(t);
            ASSERT_NE(antiguas, nullptr);
        }
        const std::string cuerpo = acero_antiguo(c.a, o.datosRes.series_perfiles);
        bool leida = false;
        // The read runs inside prueba_informes so that its warnings are gathered; its answer comes
        // out through leida.
        const std::vector<std::string> informes = prueba_informes([&] { leida = lee(cuerpo, v, antiguas); });
        ASSERT_TRUE(leida);
        // a plate of another code's steels: the column named once
        int avisos = 0;
        for (const std::string &t : informes)
            avisos += t.find("Placas de anclaje de los pilares P1") != std::string::npos ? 1 : 0;
        // The plate case is expected to be reported once and the others not at all, so a warning
        // repeated for the same column fails too.
        EXPECT_EQ(avisos, c.a.tipo_placa == 1 ? 1 : 0) << testing::PrintToString(informes);
        // The conversion runs once the column is read and before the profile names are looked up,
        // so the checks below see the converted indices.
        if (antiguas != NULL) antperf_convierte_perfiles_antiguos(antiguas, &o2.datosRes.series_perfiles, NULL);
        const pilar_t &q = leido();
        ASSERT_EQ(descpiez_tipo(q.planta[0].pieza), DESCPIEZ_METALICA);
        ASSERT_NE(q.dat_placa_anclaje, nullptr);
        if (c.a.tipo_placa == 1) {
            EXPECT_TRUE(q.dat_placa_anclaje->calcular_placa);
        } else {
            ASSERT_NE(q.dat_placa_anclaje->anclaje, nullptr);
            // Widths that were kept leave the default flag unset; widths replaced because they are
            // narrower than the member set it. Versions below 42 store no such widths and get the
            // default.
            EXPECT_EQ(q.dat_placa_anclaje->anclaje->anchos_por_defecto, !c.placa_leida);
        }
        // Whether the file held a start result (below 40) or not, the column read ends with an
        // insufficient one without a profile.
        EXPECT_EQ(q.result->arranque.tipoPil, DESCPIEZ_METALICA);
        EXPECT_EQ(q.result->arranque.insuficiente, CIERTO);
        EXPECT_EQ(q.result->arranque.rm.perfil, nullptr);
        EXPECT_EQ(q.result->res_placa_anclaje, nullptr);
        const descr_perfil_t *pt = q.result->tramo[0].rm.perfil;
        const descr_perfil_t *pp = q.planta[1].result->tramo[0].rm.perfil;
        ASSERT_NE(pt, nullptr);
        ASSERT_NE(pp, nullptr);
        // The names are compared besides the indices, since after the conversion an index has a
        // meaning only within the new series.
        const descr_perfil_t *pz = descpiez_piezamet(q.planta[0].pieza)->perfil;
        char *npz = descperf_nombre(pz, o2.datosRes.series_perfiles), *npt = descperf_nombre(pt, o2.datosRes.series_perfiles);
        if (v < 40) {
            // Pieces and results name profiles through the old tables, the
            // start group's spans with the first storey's old series: the
            // converted channels (the pair's "2" dropped).
            EXPECT_STREQ(npz, "UPN120");
            EXPECT_STREQ(npt, "UPN100");
            EXPECT_EQ(pt->indice_serie, pz->indice_serie);
            EXPECT_EQ(pp->indice_serie, pz->indice_serie);
            EXPECT_EQ(pp->indice_perfil, pt->indice_perfil);
        } else {
            EXPECT_STREQ(npz, "PL3");
            EXPECT_STREQ(npt, "PL8");
            EXPECT_EQ(pt->indice_serie, 0);
            EXPECT_EQ(pp->indice_perfil, 7);
        }
        // The names are allocated for the caller, who frees them.
        cad_libera(npz);
        cad_libera(npt);
        EXPECT_EQ(descpiez_traspuesta(q.planta[0].pieza), CIERTO);
    }
}

// ---------------------------------------------------------------- damaged records

struct Defecto {
    // One damage to a good record: what is overwritten and how the refusal must look. The new
    // bytes have the length of the field they replace, so the fields after it stay in place.
    const char *que;
    size_t desde;          // offset in the body of the first byte to change
    std::string bytes;     // what goes there
    bool interno;          // an unknown kind: internal error first
};

TEST_F(FPilar, UnRegistroDanyadoSeRechazaSinLeerLoQueSigue)
{
    pilar(RECT);
    calcula();
    con_resultados(RECT);
    const std::string bueno = graba(o, 0);
    // Offsets in the record: "P7" 4 bytes, then the point; placement up to
    // the span kind 59; the start group's span list 20; the first storey's
    // coefficients 32, piece 19, spans 20, calculation entry 18, then its
    // span result.  At the end: the horizontal loads (2 + 22 + 30 bytes),
    // then the vertical ones (2 + 12).
    const size_t punto = 4, gpf = 35;
    // 168: the placement ends at 59, and 20 + 32 + 19 + 20 + 18 are the blocks before the result.
    // The corner count is 4 further on, after type and two flags, and the X face count 10 beyond
    // that. A change in the layout moves all of these.
    const size_t primer_result = 59 + 20 + 32 + 19 + 20 + 18;
    // Counted from the end, because the results in between vary in length. The first load's form
    // is 4 bytes in, after the count and the direction.
    const size_t horz = bueno.size() - 14 - 54;
    const Defecto casos[] = {
        {"punto fuera del conjunto", punto, Bytes().u16(5).s, false},
        {"grupo final sobre los de la obra", gpf, Bytes().u16(3).s, false},
        {"mas tramos de los que caben en el fichero", 59, Bytes().u16(60000).s, false},
        {"tipo de resultado desconocido", primer_result, Bytes().u16(7).s, true},
        {"tres barras de esquina", primer_result + 4, Bytes().b(3).s, false},
        {"caras impares", primer_result + 4 + 10, Bytes().b(3).s, false},
        {"forma de carga desconocida", horz + 2 + 2, Bytes().u16(3).s, true},
        {"tipo de carga vertical desconocido", bueno.size() - 12, Bytes().u16(9).s, true},
    };
    // These two look at known values, type 0 and two horizontal loads, to make sure that the
    // offsets still point where they should before anything is damaged.
    ASSERT_EQ(bueno.substr(primer_result, 2), Bytes().u16(0).s);
    ASSERT_EQ(bueno.substr(horz, 2), Bytes().u16(2).s);
    for (const Defecto &d : casos) {
        SCOPED_TRACE(d.que);
        std::string malo = bueno;
        malo.replace(d.desde, d.bytes.size(), d.bytes);
        // The refusal ends the process with code 4, so the read runs in a child. Its changes to o2
        // stay there, and the next case starts with o2 unprepared again.
        EXPECT_EXIT(
            {
                ignora_informes();
                lee(malo, 60);
            },
            testing::ExitedWithCode(4), "PILAR.BIN");
        // The child's reports are in a file that this process reads afterwards. An unknown kind
        // leaves one internal report; a value out of range is refused with none.
        EXPECT_EQ(informes(""), d.interno ? 1 : 0);
        // The list is emptied so that the next case counts its own reports only.
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"), "");
    }
}

// A storey whose steel member changes its section along the storey (a
// haunched IPE here) is nothing the column code can measure: the file is
// refused as damaged, naming it, instead of ending on an internal error
// the first time the storey's edges are asked for.
TEST_F(FPilar, UnaPlantaDeAceroConCartelasSeRechazaAlLeer)
{
    // Adds the IPE series behind the flat bars, as series 1. Both jobs need it in the same place,
    // because the record names the series by its number.
    auto con_ipe = [](obra_t *x) {
        serie_t *s = serperf_crea("IPE", "", DEFPERF_DOBLETE_LAMINADA);
        array_t *datos = NULL, *def = NULL;
        perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &datos, &def);
        serperf_anyade_perfil(s, "IPE", datos, def);
        arr_Destruir(datos);
        arr_Destruir(def);
        arr_AnyadirPuntero(x->datosRes.series_perfiles, s);
    };
    con_ipe(&o);
    pilar_t &p = pilar(METAL);
    const double L = 3.0;
    // The flat bar that pilar() put in this storey is released before its pointer is overwritten.
    descpiez_libera(p.planta[1].pieza, o.datosRes.series_perfiles);
    p.planta[1].pieza = descpiez_crea_metalica(
        pzmetstr_crea_de_series(PIEZAMET_SIMPLE_CON_CARTELAS, o.datosRes.series_perfiles, 1, 0,
                                cartela_crea(1, 1.0, 0, 0, 0, 0, 0, 0, &L), NULL, NULL, NULL, NULL, NULL, NULL,
                                NULL, NULL, NULL),
        FALSO);
    // The bytes come from the transcription, so the test does not depend on whether the column
    // writer accepts such a storey.
    const std::string cuerpo = esperado(0);
    // o2 is prepared here because lee() would otherwise make one without the IPE series, and the
    // record would be refused for that instead.
    prepara(&o2);
    prueba_anyade_punto(o2.puntos, 1.0, 2.0);
    con_ipe(&o2);
    EXPECT_EXIT(
        {
            ignora_informes();
            lee(cuerpo, 60);
        },
        testing::ExitedWithCode(4), "PILAR.BIN");
    EXPECT_EQ(informes(""), 0);   // a read error, not an internal one

    // The same storey of constant section reads back.
    descpiez_libera(p.planta[1].pieza, o.datosRes.series_perfiles);
    p.planta[1].pieza = descpiez_crea_metalica(
        pzmetstr_crea_de_series(PIEZAMET_SIMPLE, o.datosRes.series_perfiles, 1, 0, NULL, NULL, NULL, NULL, NULL,
                                NULL, NULL, NULL, NULL, NULL),
        FALSO);
    // Same series, same profile and same path, so the haunch is what made the first record
    // unacceptable.
    EXPECT_TRUE(lee(esperado(0), 60));
}

TEST_F(FPilar, ElGrabadorCompruebaBarrasCercosYTipos)
{
    pilar_t &p = pilar(CIRC);
    con_resultados(CIRC);
    tramo_result_t &t = p.planta[0].result->tramo[0];
    carga_horz_pilar_t *ch = (carga_horz_pilar_t *)p.cargaHorz;
    carga_vert_pilar_t *cv = (carga_vert_pilar_t *)p.cargaVert;
    struct {
        // The expression is the text of the failed check that the report must contain. An empty
        // one matches whatever report there is, for the kinds refused without a checked
        // expression.
        const char *expresion;
        std::function<void(bool)> cambia;   // true breaks, false restores
    } casos[] = {
        {"c->barras.numBarras >= FPIL_MIN_BARRAS_CIRCULAR", [&](bool m) { t.rc.barras.numBarras = m ? 5 : 8; }},
        {"e->numEstribos >= 1", [&](bool m) { t.rc.estrC.numEstribos = m ? 0 : 1; }},
        {"", [&](bool m) { t.tipoPil = m ? 3 : DESCPIEZ_HORMIGON_CIRCULAR; }},
        {"", [&](bool m) { ch[0].forma = m ? 0 : CARGA_PUNTUAL; }},
        {"", [&](bool m) { cv[0].tipo = m ? 7 : CARGA_MX; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.expresion);
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"), "");
        c.cambia(true);
        ignora_informes();
        graba(o, 0);
        // The value is restored at once, so the next case has a single wrong value and the column
        // is whole when it is freed.
        c.cambia(false);
        EXPECT_EQ(informes(c.expresion), 1);
    }
    // A rectangle needs its four corners.
    pilar_t &r = pilar(RECT);
    // con_resultados() ran before this column existed, so its results are made by hand, one entry
    // per span.
    r.result = pires_crea(1);
    r.result->arranque = armado(RECT, 0);
    r.result->tramo[0] = armado(RECT, 0);
    for (uint16_t k = 0; k < 2; k++) {
        r.planta[k].result = pires_crea(1);
        r.planta[k].result->tramo[0] = armado(RECT, 0);
    }
    // Two corner bars in the start span's result alone; the others keep four, so one report is
    // expected.
    r.result->tramo[0].rr.esq.numBarras = 2;
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"), "");
    ignora_informes();
    graba(o, 1);
    EXPECT_EQ(informes("r->esq.numBarras == FPIL_BARRAS_ESQUINA"), 1);
}

// ---------------------------------------------------------------- column services

TEST_F(FPilar, LaTransicionPorDefectoPasaLaMitadDeCadaCara)
{
    tramo_result_t t{};
    t.rr.caraX.numBarras = 6;
    t.rr.caraY.numBarras = 2;
    t.rr.armadura_transicion = CIERTO;
    // Values that the call must overwrite: 5 is neither the half of 6 nor that of 2, so a face
    // left alone would show.
    t.rr.transCaraXSup = {5, 5};
    t.rr.transCaraYDer = {5, 5};
    pires_transicion_defecto(&t);
    EXPECT_EQ(t.rr.armadura_transicion, FALSO);
    for (const transicion_cara_t *x : {&t.rr.transCaraXSup, &t.rr.transCaraXInf}) {
        EXPECT_EQ(x->numBarrasPasan, 3);
        EXPECT_EQ(x->numBarrasAdic, 0);
    }
    for (const transicion_cara_t *x : {&t.rr.transCaraYIzq, &t.rr.transCaraYDer}) {
        EXPECT_EQ(x->numBarrasPasan, 1);
        EXPECT_EQ(x->numBarrasAdic, 0);
    }
    // An odd face has no exact half. The call reports it, even though the X face, with 6, is still
    // right.
    t.rr.caraY.numBarras = 3;
    ignora_informes();
    pires_transicion_defecto(&t);
    EXPECT_EQ(informes("t->rr.caraX.numBarras % 2 == 0 && t->rr.caraY.numBarras % 2 == 0"), 1);
}

TEST_F(FPilar, UnTramoDeMenosDeCincoCentimetrosSeAvisaUnaVez)
{
    // Floors at 3.0 and 6.1; the column's base zone tops at -0.8, its start
    // span at 0.0, the first storey's span at 3.0.  The second storey's span
    // runs from 3.0 up to 6.1 + sup.
    struct {
        double sup;
        bool corto;
    } casos[] = {{0.0, false}, {-3.04, false}, {-3.06, true}, {-3.1, true}};
    pilar_t &p = pilar(RECT);
    // This start span is 0.8 long, from the base zone at -0.8 up to 0.0, and the first storey's is
    // 3.0, so neither gives a warning and the cases depend on the second storey.
    p.tramos_gpi.tramo[0] = {-0.1, 0.0, TRAMO_PILAR_DISTINTO};
    // The warning is a box with one button: in a test run its text goes to
    // the messages file, one "MENSAJE" heading a box.
    unidad.pon("VELKTEST", "1");
    const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    // Runs f with the messages file removed beforehand and returns the text of each box it raised,
    // so a box left by an earlier case is not counted.
    auto cajas_de = [&](const std::function<void()> &f) {
        std::filesystem::remove(lst);
        f();
        std::vector<std::string> cajas;
        std::string todo = std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : std::string();
        // Cuts the text at the headings: a piece goes from one "MENSAJE" to the next, and the last
        // one to the end of the file.
        for (size_t i = todo.find("MENSAJE"); i != std::string::npos;) {
            size_t j = todo.find("MENSAJE", i + 1);
            cajas.push_back(todo.substr(i, j == std::string::npos ? std::string::npos : j - i));
            i = j;
        }
        return cajas;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sup);
        // With -3.04 the top is at 3.06 and the span measures 0.06; with -3.06 it is at 3.04 and
        // measures 0.04, under the limit. The span's own two heights are 0.01 apart in all cases,
        // so the length counts from the top of the span below.
        p.planta[1].tramos.tramo[0] = {c.sup - 0.01, c.sup, TRAMO_PILAR_ULTIMO};
        BOOL r = FALSO;
        auto cajas = cajas_de([&] { r = chkpilar_tramos_correctos(&o); });
        EXPECT_EQ(r, c.corto ? CIERTO : FALSO);
        ASSERT_EQ(cajas.size(), c.corto ? 1u : 0u);
        if (c.corto) {
            // The warning must name the column, the floor of group 2 and the height 3.00.
            std::string planta = prueba_toma(obra_nombre_planta(&o, 2));
            EXPECT_NE(cajas[0].find("P7"), std::string::npos) << cajas[0];
            EXPECT_NE(cajas[0].find(planta), std::string::npos) << cajas[0];
            EXPECT_NE(cajas[0].find("3.00"), std::string::npos) << cajas[0];
        }
    }
    // A span with no length at the start group is found first.
    p.tramos_gpi.tramo[0] = {-0.8, -0.8, TRAMO_PILAR_DISTINTO};
    // The second storey is still short from the last case, yet one box comes out and it names the
    // foundation: the check goes upwards and stops at the first short span.
    auto cajas = cajas_de([&] { EXPECT_EQ(chkpilar_tramos_correctos(&o), CIERTO); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find(prueba_toma(obra_nombre_cimentacion(&o))), std::string::npos) << cajas[0];
}

// A column line is continuous when its storeys are the floors of its group
// range: each way its numbers can disagree with the job's two groups of
// one floor is named in one box with the line's groups, and the check
// stops there.
TEST_F(FPilar, UnPilarCuyasPlantasNoSonLasDeSusGruposNoEsContinuo)
{
    struct {
        const char *caso;
        // With one floor a group, a line from gpi to gpf has gpf - gpi storeys, and its first one
        // is number gpi: 0 to 2 gives storeys 0 and 1, 1 to 2 gives storey 1. The last case fits
        // this count with zero storeys and is refused all the same.
        uint16_t gpi, gpf, primera, num;
        bool continuo;
    } casos[] = {
        {"as its groups give it", 0, 2, 0, 2, true},
        {"from group 1", 1, 2, 1, 1, true},
        {"a storey short", 0, 2, 0, 1, false},
        {"a storey too many", 0, 2, 0, 3, false},
        {"its floors a group too high", 0, 2, 1, 2, false},
        {"ending above the job", 0, 3, 0, 2, false},
        {"starting where it ends", 2, 2, 2, 0, false},
    };
    pilar_t &p = pilar(RECT);
    unidad.pon("VELKTEST", "1");
    const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        p.gpi = c.gpi;
        p.gpf = c.gpf;
        p.primeraPlanta = c.primera;
        p.numPlantas = c.num;
        std::filesystem::remove(lst);
        // CIERTO means that a column which is not continuous was found.
        EXPECT_EQ(obra_comprueba_continuidad_pilares(&o), c.continuo ? FALSO : CIERTO);
        const std::string todo = std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : std::string();
        if (c.continuo) {
            EXPECT_EQ(todo.find("MENSAJE"), std::string::npos) << todo;
            continue;
        }
        const size_t m = todo.find("MENSAJE");
        ASSERT_NE(m, std::string::npos);
        EXPECT_EQ(todo.find("MENSAJE", m + 1), std::string::npos) << todo;
        char grupos[40];
        snprintf(grupos, sizeof grupos, "(grupos %u a %u)", (unsigned)c.gpi, (unsigned)c.gpf);
        EXPECT_NE(todo.find("El pilar P7 no es continuo"), std::string::npos) << todo;
        EXPECT_NE(todo.find(grupos), std::string::npos) << todo;
    }
    // The cases change the numbers and not the storeys, of which two are allocated. They go back
    // to what pilar() set so that TearDown frees a column that matches its arrays.
    p.gpi = 0;
    p.gpf = 2;
    p.primeraPlanta = 0;
    p.numPlantas = 2;
}

}   // namespace
