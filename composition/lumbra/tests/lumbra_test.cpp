// Tests of the composition entry on a test drive with the installation's
// devices: a list composed onto A3 sheets of the DXF device, read back and
// checked drawing by drawing (each once, inside its sheet, none over
// another, the families that do not go together apart, the drawing too
// large on a size made to measure); a second call keeps it; a stop after
// the backups loses nothing; a damaged composition file is kept aside and
// the composition made afresh; a list with nothing to compose leaves the
// previous one as it was; the default directory is emptied of the
// composition's files only; refused arguments write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cplano.h"
#include "dibujos.h"
#include "formato.h"
#include "formato_lista.h"
#include "lumbra.h"
#include "planarray.h"
#include "planos.h"
#include "polidibu.h"
#include "prueba_composicion.h"
#include "prueba_composicion_leida.h"
#include "prueba_perifericos.h"
#include "prueba_unidad.h"
#include "superpla.h"
#include "tablaray.h"
#include "imprplan.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkdet.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "velkperi.h"

namespace {

namespace fs = std::filesystem;

const char *const DIR = "/usr/VELK/OBRAS/COMPO";

struct Dibujo {
    std::string nombre;
    double ancho, alto;
};
// Family 0: three drawings; family 1 (not with family 0): one; family 2 (with
// family 0): a drawing larger than the A3 sheet.
const std::vector<std::vector<Dibujo>> FAMILIAS = {
    {{"P1", 12, 8}, {"P2", 10, 6}, {"P3", 6, 5}},
    {{"V1", 14, 9}},
    {{"G1", 80, 50}},
};

class Composicion : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    fs::path dir = unidad.en("usr/VELK/OBRAS/COMPO");

    int32_t idioma = 0;
    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's own Spanish catalogs
        prueba_instala_perifericos(unidad);
        prueba_escribe_fuente_composicion(unidad);
        fs::create_directories(dir);
        escribe_lista("VELK3D/PRUEBA");
    }
    void TearDown() override { Internacional.idioma = idioma; }
    void escribe_lista(const std::string &obra, double crece = 0.0, double grande = 1.0)
    {
        prueba_distribucion_lst d;
        d.descripcion = "Fichero DXF";
        d.periferico = "2";
        d.juntas = {{2}};
        unsigned clave = 1;
        for (const auto &f : FAMILIAS) {
            prueba_familia_lst pf;
            pf.caj_ancho = 10;
            pf.caj_alto = 4;
            for (const Dibujo &x : f)
                pf.dibujos.push_back(prueba_dibujo_lst(x.nombre,
                                                       (x.ancho + (x.nombre == "P1" ? crece : 0.0)) *
                                                           (x.nombre == "G1" ? grande : 1.0),
                                                       x.alto * (x.nombre == "G1" ? grande : 1.0), clave++,
                                                       "/usr/VELK/PLANOS/" + x.nombre + ".FPL"));
            d.familias.push_back(pf);
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"), obra + "\n" + prueba_texto_lista({d}));
    }
    lumbra_resultado_t compone(int16_t modo = BATCH_COMPONER, const char *d = DIR)
    {
        lumbra_resultado_t r;
        lumbra_ejecuta("PRUEBA", nullptr, modo, d, nullptr, 1, nullptr, nullptr, nullptr, &r);
        return r;
    }
    std::set<std::string> nombres(const fs::path &p) const
    {
        std::set<std::string> s;
        for (const auto &e : fs::directory_iterator(p)) s.insert(e.path().filename().string());
        return s;
    }
    std::set<std::string> historicos() const
    {
        std::set<std::string> s;
        for (const std::string &n : nombres(dir))
            if (n.size() > 7 && n.compare(0, 3, "pla") == 0 && n.compare(n.size() - 4, 4, ".his") == 0) s.insert(n);
        return s;
    }
};

typedef prueba_composicion_leida Leida;

TEST_F(Composicion, LaListaSeComponeSeLeeDeNuevoYUnaSegundaLlamadaLaConserva)
{
    UnidadPrueba::escribe(dir / "NOTAS.TXT", "del usuario");
    const lumbra_resultado_t r = compone();
    ASSERT_TRUE(r.compuesta) << r.avisos;
    for (const char *f : {"LUMBRA.EDI", "FORMATFA.LSO", "CONTORNO.IDX", "CONTORNO.DAT", "DIBUJOS.LST", "FORMATOS.CFG",
                          "PERIFWIN.CFG"})
        EXPECT_TRUE(fs::exists(dir / f)) << f;
    EXPECT_FALSE(fs::exists(dir / "TABLAS"));   // no tables in the list
    EXPECT_FALSE(fs::exists(dir / "NEW_CONT.IDX"));

    Leida l(dir);
    ASSERT_TRUE(l.ok) << l.error;
    ASSERT_EQ(l.sp->planoarrays.size(), 1u);
    const planarray_t *a = l.sp->planoarrays[0];
    const formarray_t *reales = l.por_periferico[2];
    const formarray_t *falsos = (const formarray_t *)arr_GetPuntero(l.falsos, 0);
    ASSERT_EQ(formarray_num_formatos(reales), 1u);   // DIN A3: 42 x 29.7, margins 3
    EXPECT_EQ(historicos().size(), planarray_num_planos(a));   // one history a sheet

    // each drawing once, inside the usable frame, none over another on its sheet
    std::set<std::string> vistos;
    for (const cplano_t *p : a->planos) {
        const double W = cplano_ancho_formato(p, reales, falsos), H = cplano_alto_formato(p, reales, falsos);
        struct Caja {
            double x0, y0, x1, y1;
        };
        std::vector<Caja> cajas;
        std::set<uint32_t> familias;
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
            const dibujos_t *d = cplano_dibujo(p, j);
            familias.insert(d->familia);
            const polidibu_t *q = dibujos_poligono(d, 0);
            const Dibujo &x = FAMILIAS[d->familia][d->indice];
            EXPECT_TRUE(vistos.insert(x.nombre).second) << x.nombre;
            EXPECT_GE(q->x, 3.0 - 1e-6) << x.nombre;
            EXPECT_GE(q->y, 3.0 - 1e-6) << x.nombre;
            EXPECT_LE(q->x + x.ancho, W - 3.0 + 1e-6) << x.nombre;
            EXPECT_LE(q->y + x.alto, H - 3.0 + 1e-6) << x.nombre;
            for (const Caja &c : cajas)
                EXPECT_TRUE(q->x + x.ancho <= c.x0 + 1e-6 || c.x1 <= q->x + 1e-6 || q->y + x.alto <= c.y0 + 1e-6 ||
                            c.y1 <= q->y + 1e-6)
                    << x.nombre;
            cajas.push_back({q->x, q->y, q->x + x.ancho, q->y + x.alto});
        }
        EXPECT_FALSE(familias.count(0) && familias.count(1));   // they do not go together
    }
    EXPECT_EQ(vistos.size(), 5u);

    // G1 (80 x 50) on a size made to measure: side by side with the 10 x 4
    // title block, the margins, times 1.1
    bool a_medida = false;
    for (const cplano_t *p : a->planos) {
        if (p->formato_de_plano >= 0) continue;
        a_medida = true;
        ASSERT_EQ(cplano_num_dibujos(p), 1u);
        EXPECT_EQ(FAMILIAS[cplano_dibujo(p, 0)->familia][cplano_dibujo(p, 0)->indice].nombre, "G1");
        const double W = 1.1 * (80 + 10 + 3 + 3), H = 1.1 * (50 + 3 + 3);
        const formato_comp_t *f = formarray_formato(falsos, (uint32_t)(-p->formato_de_plano - 1));
        EXPECT_STREQ(f->nombre, "105x61cm");
        EXPECT_EQ(f->ancho, (int32_t)(10 * W));
        EXPECT_EQ(f->alto, (int32_t)(10 * H));
    }
    EXPECT_TRUE(a_medida);

    // the same job again: kept, no new history file
    const std::set<std::string> antes = historicos();
    const lumbra_resultado_t r2 = compone();
    EXPECT_TRUE(r2.conservada) << r2.avisos;
    EXPECT_FALSE(r2.compuesta);
    EXPECT_EQ(historicos(), antes);
    EXPECT_EQ(r2.hojas, r.hojas);
    EXPECT_EQ(UnidadPrueba::lee(dir / "NOTAS.TXT"), "del usuario");

    // an installed format file that changed by one byte: composed afresh
    std::string cfg = UnidadPrueba::lee(dir / "FORMATOS.CFG");
    cfg.back() = cfg.back() == ' ' ? '\t' : ' ';
    UnidadPrueba::escribe(dir / "FORMATOS.CFG", cfg);
    const lumbra_resultado_t r3 = compone();
    EXPECT_TRUE(r3.compuesta) << r3.avisos;
    EXPECT_FALSE(r3.conservada);
}

// A stop after the backups were taken (the hook) leaves no LUMBRA.EDI; the
// next call brings the previous composition back and keeps it.
TEST_F(Composicion, UnaParadaTrasLasCopiasNoPierdeLaComposicion)
{
    ASSERT_TRUE(compone().compuesta);
    const std::string edi = UnidadPrueba::lee(dir / "LUMBRA.EDI");
    const std::set<std::string> his = historicos();
    const std::string cfg = UnidadPrueba::lee(dir / "FORMATOS.CFG");
    UnidadPrueba::escribe(dir / "FORMATOS.CFG", cfg + " ");   // forces a composition afresh
    lumbra_pon_gancho([](const char *) -> BOOL { return FALSO; });
    compone();
    lumbra_pon_gancho(nullptr);
    EXPECT_FALSE(fs::exists(dir / "LUMBRA.EDI"));
    EXPECT_TRUE(fs::exists(dir / "LUMBRA.ED$"));

    UnidadPrueba::escribe(dir / "FORMATOS.CFG", cfg);
    const lumbra_resultado_t r = compone();
    EXPECT_TRUE(r.recuperada);
    EXPECT_TRUE(r.conservada) << r.avisos;
    EXPECT_EQ(UnidadPrueba::lee(dir / "LUMBRA.EDI"), edi);
    EXPECT_EQ(historicos(), his);
    EXPECT_FALSE(fs::exists(dir / "LUMBRA.ED$"));
    EXPECT_FALSE(fs::exists(dir / "CONTORNO.id_"));

    // stopped after the histories were moved aside, before LUMBRA.EDI was:
    // they come back and the composition is kept
    for (const std::string &h : his) fs::rename(dir / h, dir / (h.substr(0, h.size() - 3) + "hi$"));
    const lumbra_resultado_t r2 = compone();
    EXPECT_TRUE(r2.recuperada);
    EXPECT_TRUE(r2.conservada) << r2.avisos;
    EXPECT_EQ(historicos(), his);
}

// Damaged composition files: said by file and line, kept as LUMBRA.ED~,
// composed afresh; the composition written reads back as it was.
TEST_F(Composicion, UnaComposicionDanyadaSeGuardaAparteYSeHaceDeNuevo)
{
    ASSERT_TRUE(compone().compuesta);
    const std::string edi = UnidadPrueba::lee(dir / "LUMBRA.EDI");
    const size_t tercera = edi.find('\n', edi.find('\n') + 1) + 1;   // the counter's line
    struct Caso {
        const char *que;
        std::string texto;
        const char *error;
    } casos[] = {
        {"version 2", "65535\t\n2\t\n" + edi.substr(tercera), "LUMBRA.EDI, l\xC3\xADnea 2"},
        {"0 distribuciones", "65535\t\n1\t\n3\t\n0\t\n0\t\n", "LUMBRA.EDI, l\xC3\xADnea 4"},
        {"cortado", edi.substr(0, edi.size() / 2), "LUMBRA.EDI, l\xC3\xADnea"},
        // the older form: the first value is the counter, the second the count
        {"forma 0 sin distribuciones", "3\t\n0\t\n0\t\n", "LUMBRA.EDI, l\xC3\xADnea 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(dir / "LUMBRA.EDI", c.texto);
        const lumbra_resultado_t r = compone();
        EXPECT_TRUE(r.compuesta);
        EXPECT_NE(r.avisos.find(c.error), std::string::npos) << r.avisos;
        EXPECT_EQ(UnidadPrueba::lee(dir / "LUMBRA.ED~"), c.texto);
        Leida l(dir);
        EXPECT_TRUE(l.ok) << l.error;
    }

    // written again from what was read: the same bytes
    const std::string actual = UnidadPrueba::lee(dir / "LUMBRA.EDI");
    Leida otra(dir);
    ASSERT_TRUE(otra.ok);
    const superpla_entorno_t e = otra.entorno(dir);
    fs::remove(dir / "LUMBRA.EDI");
    ASSERT_TRUE(superpla_graba(otra.sp, e));
    EXPECT_EQ(UnidadPrueba::lee(dir / "LUMBRA.EDI"), actual);
}

// A kept composition whose list brings a larger outline for P1 (its plot
// file redrawn larger): the sheets stay, and the sheet where P1 now
// overlaps is laid out again, so that nothing overlaps with the new sizes.
TEST_F(Composicion, UnContornoQueCreceRecolocaSuHojaEnLaComposicionConservada)
{
    ASSERT_TRUE(compone().compuesta);
    escribe_lista("VELK3D/PRUEBA", 20.0);   // P1 32 x 8
    const lumbra_resultado_t r = compone();
    EXPECT_TRUE(r.conservada) << r.avisos;
    std::vector<lumbra_distribucion_leida_t> c;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(DIR, &c, &error)) << error;
    ASSERT_EQ(c.size(), 1u);
    std::set<std::string> vistos;
    for (const lumbra_hoja_leida_t &h : c[0].hojas) {
        struct Caja {
            double x0, y0, x1, y1;
        };
        std::vector<Caja> cajas;
        for (const lumbra_dibujo_leido_t &d : h.dibujos) {
            const Dibujo &x = FAMILIAS[d.familia][d.indice];
            const double ancho = x.ancho + (x.nombre == "P1" ? 20.0 : 0.0);
            vistos.insert(x.nombre);
            EXPECT_LE(d.x + ancho, h.ancho - 3.0 + 1e-6) << x.nombre;
            EXPECT_LE(d.y + x.alto, h.alto - 3.0 + 1e-6) << x.nombre;
            for (const Caja &o : cajas)
                EXPECT_TRUE(d.x + ancho <= o.x0 + 1e-6 || o.x1 <= d.x + 1e-6 || d.y + x.alto <= o.y0 + 1e-6 ||
                            o.y1 <= d.y + 1e-6)
                    << x.nombre;
            cajas.push_back({d.x, d.y, d.x + ancho, d.y + x.alto});
        }
    }
    EXPECT_EQ(vistos.size(), 5u);
    EXPECT_FALSE(fs::exists(dir / "NEW_CONT.IDX"));
}

// A kept composition whose drawings all still fit stays as it was: the
// 80 x 50 drawing on its sheet made to measure comes back at 32 x 20 and
// keeps its sheet and its place, like every other drawing (only a sheet on
// which something no longer fits is laid out again).
TEST_F(Composicion, UnContornoQueMenguaDejaSuHojaYSuSitioEnLaComposicionConservada)
{
    ASSERT_TRUE(compone().compuesta);
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion(DIR, &antes, &error)) << error;
    escribe_lista("VELK3D/PRUEBA", 0.0, 0.4);
    const lumbra_resultado_t r = compone();
    EXPECT_TRUE(r.conservada) << r.avisos;
    ASSERT_TRUE(lumbra_lee_composicion(DIR, &despues, &error)) << error;
    ASSERT_EQ(antes.size(), 1u);
    ASSERT_EQ(despues.size(), 1u);
    ASSERT_EQ(despues[0].hojas.size(), antes[0].hojas.size());
    bool grande = false;
    for (size_t i = 0; i < antes[0].hojas.size(); i++) {
        const lumbra_hoja_leida_t &a = antes[0].hojas[i], &b = despues[0].hojas[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.formato, a.formato);
        EXPECT_EQ(b.ancho, a.ancho);
        EXPECT_EQ(b.alto, a.alto);
        ASSERT_EQ(b.dibujos.size(), a.dibujos.size());
        for (size_t j = 0; j < a.dibujos.size(); j++) {
            EXPECT_EQ(b.dibujos[j].fichero, a.dibujos[j].fichero);
            EXPECT_NEAR(b.dibujos[j].x, a.dibujos[j].x, 1e-9) << a.dibujos[j].fichero;
            EXPECT_NEAR(b.dibujos[j].y, a.dibujos[j].y, 1e-9);
            grande = grande || a.dibujos[j].fichero.find("G1") != std::string::npos;
        }
        if (a.formato < 0) {
            EXPECT_GE(a.ancho, 80.0) << "the sheet made to measure";
        }
    }
    EXPECT_TRUE(grande);
}

// A list with nothing to compose, and an empty job name: "#308#", the
// previous composition as it was.
TEST_F(Composicion, UnaListaSinNadaDejaLaAnterior)
{
    ASSERT_TRUE(compone().compuesta);
    UnidadPrueba::escribe(dir / "NOTAS.TXT", "del usuario");
    const std::string edi = UnidadPrueba::lee(dir / "LUMBRA.EDI");
    const std::set<std::string> his = historicos();
    for (const std::string &lista : {std::string("\n1\nX\n2\n0\n"), std::string("VELK3D/PRUEBA\n0\n")}) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"), lista);
        const lumbra_resultado_t r = compone();
        EXPECT_FALSE(r.compuesta);
        EXPECT_FALSE(r.conservada);
        EXPECT_NE(r.avisos.find("nada que componer"), std::string::npos) << r.avisos;
        EXPECT_EQ(UnidadPrueba::lee(dir / "LUMBRA.EDI"), edi);
        EXPECT_EQ(historicos(), his);
        EXPECT_EQ(UnidadPrueba::lee(dir / "NOTAS.TXT"), "del usuario");
    }
}

// A saved composition whose contour file the user deleted: a dialog call that
// composes nothing says there is no composition to open, opens none and
// leaves the saved one as it was.
TEST_F(Composicion, SinSuFicheroDeContornosLaComposicionGuardadaSeDiceYNoSeAbre)
{
    ASSERT_TRUE(compone().compuesta);
    const std::string edi = UnidadPrueba::lee(dir / "LUMBRA.EDI");
    for (const char *n : {"CONTORNO.IDX", "CONTORNO.DAT"}) ASSERT_TRUE(fs::remove(dir / n)) << n;
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"), "VELK3D/PRUEBA\n0\n");
    lumbra_resultado_t r;
    const std::vector<std::string> cajas = prueba_informes([&] { r = compone(BATCH_NO); });
    std::string todo;
    for (const std::string &c : cajas) todo += c + "\n";
    EXPECT_NE(todo.find("No hay ninguna composici"), std::string::npos) << todo << r.avisos;
    EXPECT_FALSE(r.compuesta);
    EXPECT_EQ(UnidadPrueba::lee(dir / "LUMBRA.EDI"), edi);
}

// The default directory: composed there and left with the user's file only.
TEST_F(Composicion, ElDirectorioPorDefectoQuedaSinLosFicherosDeLaComposicion)
{
    const fs::path planos = unidad.en("usr/VELK/TEMPORAL/PLANOS");
    fs::create_directories(planos);
    UnidadPrueba::escribe(planos / "NOTAS.TXT", "del usuario");
    const lumbra_resultado_t r = compone(BATCH_COMPONER, nullptr);
    EXPECT_TRUE(r.compuesta) << r.avisos;
    EXPECT_GT(r.hojas, 0u);
    EXPECT_EQ(nombres(planos), std::set<std::string>{"NOTAS.TXT"});
    // the dialog's modes compose and say once that the dialog is not there
    const lumbra_resultado_t r2 = compone(BATCH_NO, nullptr);
    EXPECT_TRUE(r2.compuesta);
    EXPECT_NE(r2.avisos.find("no disponible"), std::string::npos) << r2.avisos;
    EXPECT_EQ(nombres(planos), std::set<std::string>{"NOTAS.TXT"});
}

// The details library composed through the slot LUMBRA fills: its sheets
// composed in the default directory for viewing (the dialog is said not
// available), which is left without the composition's files.
TEST_F(Composicion, LaBibliotecaDeDetallesSeComponeEnElDirectorioPorDefecto)
{
    for (const char *n : {"D1", "D2"}) {
        const std::string ruta = std::string("/usr/VELK/PLANOS/DETAL001/") + n + ".fpl";
        vdir_crea_ruta(ruta.c_str(), FALSO);
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        ASSERT_NE(s, nullptr);
        char t[64];
        snprintf(t, sizeof t, "%-50.50s", n);
        vplan_graba_descripcion(s, t);
        vplan_define_capa(s, 1, "D", 1, 1, 0, 0);
        vplan_rectangulo(s, 0, 0, 0.2, 0.1);
        vplan_cierra_salida(s);
    }
    lumbra_registra_composicion();
    const std::vector<std::string> cajas = prueba_informes([] { EXPECT_TRUE(det_compone_biblioteca(0, FALSO, 2)); });
    det_registra_composicion(nullptr);
    imprplan_registra_composicion(nullptr);
    std::string todo;
    for (const std::string &c : cajas) todo += c + "\n";
    EXPECT_NE(todo.find("planos terminada"), std::string::npos) << todo;
    EXPECT_NE(todo.find("no disponible"), std::string::npos) << todo;
    const fs::path planos = unidad.en("usr/VELK/TEMPORAL/PLANOS");
    EXPECT_TRUE(!fs::exists(planos) || nombres(planos).empty());
}

// Refused arguments: a message, nothing written.
TEST_F(Composicion, ArgumentosRechazadosNoEscribenNada)
{
    struct Caso {
        const char *nombre;
        int16_t modo;
        const char *dir;
    } casos[] = {
        {"PRUEBA", 3, DIR}, {"PRUEBA", -1, DIR}, {"", BATCH_COMPONER, DIR}, {"PRUEBA", BATCH_COMPONER, "/usr/VELK/OBRAS/COMPO/"},
        {"PRUEBA", BATCH_COMPONER, "/usr/VELK/OBRAS/COMPO\\"},
    };
    for (const Caso &c : casos) {
        lumbra_resultado_t r;
        lumbra_ejecuta(c.nombre, nullptr, c.modo, c.dir, nullptr, 1, nullptr, nullptr, nullptr, &r);
        EXPECT_TRUE(r.rechazada) << c.nombre << " " << c.modo << " " << c.dir;
        EXPECT_TRUE(nombres(dir).empty());
    }
}

}   // namespace
