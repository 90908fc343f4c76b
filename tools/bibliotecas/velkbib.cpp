// velkbib DRIVE CODE - writes the hollow-core library of a concrete code
// into the suite's drive held in DRIVE (the build's `unidad`): the folder
// \usr\VELK\ALVEOPLA.nCC with FABRICAN.FAB and two manufacturers, NORTE
// (AN20, AN25) and LEVANTE (AL20, AL26, AL30), all 1200 mm wide, each with
// the bending tables of two ribs and of two top meshes.
// velkbib DRIVE TFO - writes the one-way floor types of the library
// \usr\VELK\BRALDEN: VT2005, VT2505 and VT3005 (ribs 12 cm every 70 cm,
// depths 20, 25 and 30 with a 5 cm topping), each with three joists.
// velkbib DRIVE CAS - writes the dome R8025 of the waffle library
// \usr\VELK\RETICULA\DATOS (removable, 80 x 80, depth 25 with a 5 cm
// topping), beside the domes data/reticula installs as they stand.
// The values are plausible figures of our own, scaled with the depth.
// Every file is read back with the suite's reader.  Exit 0, or 4 after a
// message.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "alvfab.h"
#include "alveopla.h"
#include "caseton.h"
#include "tipforja.h"
#include "velkio.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkstr.h"

namespace {

int falla(const std::string &m)
{
    fprintf(stderr, "velkbib: %s\n", m.c_str());
    return 4;
}

// A rib's bending values for a plate of depth h cm with topping t cm.
void nervio(tipo_nervio_t *n, const char *nombre, double h, double t, double factor)
{
    n->nombre = cad_duplica(nombre);
    const double d = (h + t) / 100.0;   // m
    for (int k = 0; k < 3; k++) {
        flexion_positiva_o_negativa_t &f = n->flexion[k];
        const double m = factor * 9000.0 * d * d * (k == 0 ? 1.0 : k == 1 ? 0.8 : 0.6);   // m.kp/m
        f.momento_ultimo_mKp = m;
        f.momento_fisuracion_mKp = 0.45 * m;
        f.rigidez_total_m2Mp = 2600.0 * d * d * d;
        f.rigidez_fisurada_m2Mp = 0.35 * f.rigidez_total_m2Mp;
        for (int e = 0; e < 3; e++) f.momento_servicio_mKp[e] = m * (0.62 - 0.04 * e);
        f.cortante_ultimo_Kp[0] = 14000.0 * d;
        f.cortante_ultimo_Kp[1] = 12500.0 * d;
    }
}

void negativa(flexion_negativa_t *f, uint16_t indice, uint16_t separacion, double h, double t)
{
    const double d = (h + t) / 100.0;
    f->indice_diametro[0] = f->indice_diametro[1] = indice;
    f->separacion_mm = separacion;
    f->momento_ultimo_tipo_mKp = 4200.0 * d * (1 + indice) * 200.0 / separacion;
    f->momento_ultimo_maciza_mKp = 1.25 * f->momento_ultimo_tipo_mKp;
    f->momento_fisuracion_mKp = 0.4 * f->momento_ultimo_tipo_mKp;
    f->rigidez_total_m2Mp = 2300.0 * d * d * d;
    f->rigidez_fisurada_m2Mp = 0.3 * f->rigidez_total_m2Mp;
    f->cortante_ultimo_Kp[0] = 15000.0 * d;
    f->cortante_ultimo_Kp[1] = 13000.0 * d;
}

bool tipo(fabricante_t *f, const char *clave, const char *nombre, uint16_t canto, uint16_t capa, uint16_t norma)
{
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    cad_libera(a.nombre);
    a.nombre = cad_duplica(nombre);
    a.normaHorm = norma;
    a.canto_total_cm = (uint16_t)(canto + capa);
    a.espesor_capa_compresion_cm = capa;
    a.anchos_placa_mm = 1200;
    a.anchos_minimo_placa_especial_mm = 300;
    a.peso_propio_Tm_m2 = 0.012 * canto + 0.025 * capa;   // t/m2
    a.volumen_hormigon_m3_m2 = a.peso_propio_Tm_m2 / 2.5;
    a.entrega_minima_cm = 8;
    a.entrega_maxima_cm = 12;
    a.entrega_lateral_cm = 5;
    alveopla_libera_tablas(&a);
    a.tipos_placas = arr_CrearPunteros();
    a.flexiones_negativas = arr_CrearPunteros();
    const char *nervios[2] = {"4 cordones", "6 cordones"};
    for (int k = 0; k < 2; k++) {
        tipo_nervio_t *n = alveopla_crea_tipo_nervio();
        nervio(n, nervios[k], canto, capa, k == 0 ? 1.0 : 1.4);
        arr_AnyadirPuntero(a.tipos_placas, n);
    }
    for (uint16_t s : {200, 150}) {
        flexion_negativa_t *fn = alveopla_crea_flexion_negativa();
        negativa(fn, 2, s, canto, capa);
        arr_AnyadirPuntero(a.flexiones_negativas, fn);
    }
    a.completa = CIERTO;
    a.editable = CIERTO;
    const bool bien = alveopla_graba(&a, f, clave, NULL);
    alveopla_libera_datos(&a);
    return bien;
}

fabricante_t *fabricante(array_t *fabs, const char *nombre, const char *carpeta, uint16_t norma)
{
    fabricante_t *f = alveopla_crea_fabricante();
    f->nombre = cad_duplica(nombre);
    f->directorio = cad_duplica(carpeta);
    arr_AnyadirPuntero(fabs, f);
    char *b = alveopla_carpeta_biblioteca(norma);
    char *r = cad_formato("%s\\%s", b, carpeta);
    vdir_crea_directorio_si_no_existe(r);
    cad_libera(r);
    cad_libera(b);
    return f;
}

// A one-way type of depth alto cm with a 5 cm topping, its joists' single,
// double and triple capacities growing with the depth.
bool forjado(const char *nombre, int alto)
{
    tipforja_t t;
    tipforja_inicia(&t);
    snprintf(t.titulo, sizeof t.titulo, "Vigueta armada %d+5", alto);
    tipforja_pon_ancho(&t, 12);
    tipforja_pon_entre(&t, 70);
    tipforja_pon_alto(&t, alto + 5);
    tipforja_pon_capa(&t, 5);
    tipforja_pon_mins(&t, 0, 12);
    for (int i = 0; i < 3; i++) {
        if (!tipforja_anyade(&t)) return false;
        snprintf(t.viguetas[i].nombre, sizeof t.viguetas[i].nombre, "T-%d", i + 1);
        const int32_t base = (int32_t)(alto * 60 * (i + 2));
        for (int c = 1; c <= 3; c++)
            if (!tipforja_pon_momento(&t, i, c, base * c)) return false;
    }
    tipforja_consistencia(&t);
    if (!tipforja_prepara_grabacion(&t)) return false;
    char *ruta = cad_formato("\\USR\\VELK\\BRALDEN\\%s.tfo", nombre);
    bool bien = tipforja_graba(&t, ruta);
    tipforja_t leido;
    tipforja_inicia(&leido);
    FILE *f = bien ? lc_fopen_si_existe(ruta, "rb") : NULL;
    if (f != NULL) {
        tipforja_lee(f, &leido);
        lc_fclose(f);
    }
    cad_libera(ruta);
    return f != NULL && leido.NumViguetas == 3 && leido.alto == alto + 5 && leido.capa == 5 &&
           leido.viguetas[2].momento[2] == t.viguetas[2].momento[2];
}

int forjados(void)
{
    for (auto [nombre, alto] : {std::pair{"VT2005", 20}, {"VT2505", 25}, {"VT3005", 30}})
        if (!forjado(nombre, alto)) return falla(std::string("no se pudo escribir el forjado ") + nombre);
    return 0;
}

int casetones(void)
{
    caseton_t *c = cas_crea();
    cas_asigna_nombre("R8025", c);
    cas_asigna_descripcion("Recuperable 80x80, canto 25", c);
    cas_asigna_tipo('R', c);
    cas_asigna_igual_xy(1, c);
    cas_asigna_num_piezas(4, c);
    cas_asigna_capa_compresion(0.05, c);
    cas_asigna_canto(0.25, c);
    const double h[4] = {0.10, 0.12, 0.14, 0.06}, v[3] = {0.15, 0.05, 0.0};
    for (char e : {'X', 'Y'}) {
        cas_asigna_ancho_nervio(0.12, e, c);
        cas_asigna_entreeje(0.80, e, c);
        for (int i = 0; i < 4; i++) cas_asigna_recup_h(h[i], i + 1, e, c);   // H1 to H4
        for (int i = 0; i < 3; i++) cas_asigna_recup_v(v[i], i + 1, e, c);   // V1 to V3
    }
    double macizo = 0, minimo = 0;
    cas_pesos(c, &macizo, &minimo);
    cas_asigna_peso_propio(minimo + 0.25 * (macizo - minimo), c);
    cas_asigna_volumen(cas_peso_propio(c) / 2.5, c);
    const bool escrito = cas_graba_fichero(c, "R8025", CIERTO);
    cas_libera(c);
    if (!escrito) return falla("no se pudo escribir el caseton R8025");
    caseton_t *l = cas_lee_fichero("R8025", NULL, CIERTO);
    const bool bien = l != NULL && cas_tipo(l) == 'R' && cas_entreeje('X', l) == 0.80 && cas_canto(l) == 0.25;
    if (l != NULL) cas_libera(l);
    return bien ? 0 : falla("el caseton R8025 no se lee como se escribio");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) return falla("uso: velkbib UNIDAD NORMA|TFO|CAS");
    if (std::string(argv[2]) == "CAS") {
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK" / "RETICULA" / "DATOS", ec);
        return casetones();
    }
    if (std::string(argv[2]) == "TFO") {
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK" / "BRALDEN", ec);
        return forjados();
    }
    const int norma = std::atoi(argv[2]);
    if (norma < 1 || norma > 7) return falla(std::string("norma desconocida: ") + argv[2]);
    setenv("VELK_RAIZ", argv[1], 1);
    setenv("VELKTEST", "1", 1);
    unsetenv("VELK_UNIDAD_C");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK", ec);
    const uint16_t n = (uint16_t)norma;
    char *b = alveopla_carpeta_biblioteca(n);
    vdir_crea_directorios((std::string(b) + "\\").c_str());
    cad_libera(b);
    if (!alveopla_crea_fichero_fabricantes(n)) return falla("no se puede crear FABRICAN.FAB");
    array_t *fabs = arr_CrearPunteros();
    fabricante_t *norte = fabricante(fabs, "Prefabricados Norte", "NORTE", n);
    fabricante_t *levante = fabricante(fabs, "Placas de Levante", "LEVANTE", n);
    bool bien = tipo(norte, "AN20", "Alveoplaca 20", 20, 0, n) && tipo(norte, "AN25", "Alveoplaca 25+5", 25, 5, n) &&
                tipo(levante, "AL20", "Placa alveolar 20", 20, 0, n) &&
                tipo(levante, "AL26", "Placa alveolar 26", 26, 0, n) &&
                tipo(levante, "AL30", "Placa alveolar 30", 30, 0, n);
    bien = bien && alveopla_fabricantes(fabs, CIERTO, n);
    alveopla_libera_fabricantes(fabs);
    if (!bien) return falla("no se pudo escribir la biblioteca");

    // Read back: the list and every type.
    fabs = arr_CrearPunteros();
    uint32_t tipos = 0;
    if (!alveopla_fabricantes(fabs, FALSO, n) || arr_GetNumElementos(fabs) != 2) bien = false;
    for (uint32_t i = 0; bien && i < arr_GetNumElementos(fabs); i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(fabs, i);
        for (uint32_t k = 0; f->alveoplacas != NULL && k < arr_GetNumElementos(f->alveoplacas); k++, tipos++) {
            alveoplaca_t a{};
            alveopla_inicializa(&a);
            const char *clave = alveopla_clave(f->alveoplacas, k);
            if (!alveopla_lee(&a, clave, f, NULL, n) || a.tipos_placas == NULL || a.anchos_placa_mm != 1200) bien = false;
            alveopla_libera_datos(&a);
        }
    }
    alveopla_libera_fabricantes(fabs);
    if (!bien || tipos != 5) return falla("la biblioteca escrita no se lee como se escribio");
    return 0;
}
