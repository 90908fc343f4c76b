// velkmater - builds an installed materials file from its readable source.
//
//     velkmater SOURCE.txt DRIVE NAME
//
// DRIVE is the folder that holds the suite's drives (the build's `unidad`);
// the file is written as DRIVE/C/usr/VELK/CONFIG/NAME, NAME being one of
// DATMATER.Nnn, ACEROCNF.Nnn or ACEROLAM.Nnn.  The source is the installed
// file itself, line by line, with two directives (see
// data/materiales/LEEME.txt):
//
//     @barra <number> "<name>" <diameter mm>
//         a bar line of a series, its area computed from the diameter;
//     @anclajes
//         (DATMATER of codes 1 to 4, at the end) the anchorage and lap lines,
//         computed by the code's own rule (datmater.h) from the data above.
//
// Every file written is then read back through the suite's own reader, in a
// test run, so that a content check that fails ends the tool with exit code
// 4 and the build stops.  A read or write error ends it with code 1.  The
// file is written under a temporary name and renamed when complete.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "acerolam.h"
#include "datmater.h"

static int s_falla(const std::string &texto)
{
    fprintf(stderr, "velkmater: %s\n", texto.c_str());
    return 1;
}

// Expands the @barra lines; tells whether @anclajes was met.
static bool s_expande(std::ifstream &fuente, std::string &salida, bool &anclajes, std::string &error)
{
    std::string linea;
    int num = 0;
    while (std::getline(fuente, linea)) {
        num++;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.rfind("@barra", 0) == 0) {
            std::istringstream ls(linea.substr(6));
            int n;
            std::string nombre;
            double d;
            ls >> n;
            ls >> std::ws;
            if (ls.peek() != '"') { error = "linea " + std::to_string(num) + ": falta el nombre"; return false; }
            ls.get();
            std::getline(ls, nombre, '"');
            if (!(ls >> d) || d <= 0.) { error = "linea " + std::to_string(num) + ": diametro"; return false; }
            double area = 3.14159265358979323846 * d * d / 4. * 1e-6;
            char t[256];
            snprintf(t, sizeof t, "%d\t\"%s\"\t%.6g\t%.10g\r\n", n, nombre.c_str(), d, area);
            salida += t;
        } else if (linea.rfind("@anclajes", 0) == 0) {
            anclajes = true;
            break;
        } else if (!linea.empty() && linea[0] == '@') {
            error = "linea " + std::to_string(num) + ": directiva desconocida";
            return false;
        } else {
            salida += linea + "\r\n";
        }
    }
    return true;
}

// The lines of groups 18 and 19 from the record as computed by the code's rule.
static std::string s_lineas_anclajes(int norma)
{
    const datmater_t &d = DatMater;
    std::string r = "; Anclajes por serie, accion dinamica, tipo, diametro y acero (regla de la norma " +
                    std::to_string(norma) + ")\r\n";
    char t[32];
    auto linea = [&](uint16_t a, uint16_t i, int mitad, int byte) {
        for (uint16_t h = 0; h < d.numHorms; h++) {
            const mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
            int v = par->compatibilidad ? par->diametro[i][mitad * DATMATER_BYTES_MITAD + byte] : 0;
            snprintf(t, sizeof t, "%d%s", v, h + 1 < d.numHorms ? "\t" : "\r\n");
            r += t;
        }
    };
    for (uint16_t s = 0; s < d.numSeries; s++)
        for (int acc = 0; acc < 2; acc++)
            for (int k = 0; k < 10; k++)
                for (uint16_t i = 0; i < d.serie[s].numDiams; i++)
                    for (uint16_t a = 0; a < d.numAceros; a++)
                        if (d.acero[a].serie == s) linea(a, i, acc, 1 + k);
    r += "; Solapes por serie, accion dinamica, diametro utilizable y acero (traccion, todas las barras en una "
         "seccion, regla de la norma " + std::to_string(norma) + ")\r\n";
    for (uint16_t s = 0; s < d.numSeries; s++)
        for (int acc = 0; acc < 2; acc++)
            for (uint16_t i = 0; i < d.serie[s].numDiams; i++) {
                const diametro_t *di = &d.serie[s].diam[i];
                if (!di->utilizable_en_pilares && !di->utilizable_en_pantallas) continue;
                for (uint16_t a = 0; a < d.numAceros; a++)
                    if (d.acero[a].serie == s) linea(a, i, acc, 0);
            }
    return r;
}

static bool s_escribe(const std::filesystem::path &p, const std::string &texto)
{
    std::filesystem::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(texto.data(), (std::streamsize)texto.size());
        if (!f) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, p, ec);
    return !ec;
}

int main(int argc, char **argv)
{
    if (argc != 4) return s_falla("uso: velkmater FUENTE.txt UNIDAD NOMBRE");
    std::string nombre = argv[3];
    int norma = 0;
    if (nombre.size() == 12 && nombre[8] == '.' && nombre[9] == 'N') norma = std::atoi(nombre.c_str() + 10);
    std::string base = nombre.substr(0, 8);
    if (norma < 1 || (base != "DATMATER" && base != "ACEROCNF" && base != "ACEROLAM"))
        return s_falla("nombre de fichero desconocido: " + nombre);

    std::ifstream fuente(argv[1], std::ios::binary);
    if (!fuente) return s_falla(std::string("no se puede leer ") + argv[1]);
    std::string texto;
    bool anclajes = false;
    std::string error;
    if (!s_expande(fuente, texto, anclajes, error)) return s_falla(std::string(argv[1]) + ": " + error);

    setenv("VELK_RAIZ", argv[2], 1);
    setenv("VELKTEST", "1", 1);
    unsetenv("VELK_UNIDAD_C");
    std::filesystem::path carpeta = std::filesystem::path(argv[2]) / "C" / "usr" / "VELK" / "CONFIG";
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    std::string ruta = "/usr/VELK/CONFIG/" + nombre;

    if (anclajes) {
        if (base != "DATMATER" || norma > 4) return s_falla("@anclajes solo en DATMATER de las normas 1 a 4");
        std::string intermedio = nombre.substr(0, 9) + "T" + nombre.substr(10);
        if (!s_escribe(carpeta / intermedio, texto)) return s_falla("no se puede escribir " + intermedio);
        // read with a code that computes its lengths, then computed again by this code's rule
        dmater_lee_datmater_fichero(5, ("/usr/VELK/CONFIG/" + intermedio).c_str());
        if (DatMater.normaHorm != 5 || !dmater_calcula_longitudes(norma)) return 4;
        texto += s_lineas_anclajes(norma);
        dmater_libera();
        std::filesystem::remove(carpeta / intermedio, ec);
    }
    if (!s_escribe(carpeta / nombre, texto)) return s_falla("no se puede escribir " + nombre);

    // Read back with the suite's reader: every content check must pass.
    if (base == "DATMATER") {
        dmater_lee_datmater_fichero(norma, ruta.c_str());
        if (DatMater.normaHorm != norma) return 4;
    } else if (base == "ACEROCNF") {
        dmater_lee_acerocnf_fichero(norma, ruta.c_str());
        if (DatMater.normaAceroConf != norma) return 4;
    } else {
        acerolam_lee_fichero(norma, ruta.c_str());
        if (DatMater.normaAceroLam != norma) return 4;
    }
    dmater_libera();
    return 0;
}
