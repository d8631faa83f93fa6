#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run/command_line.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Nothing below is meant to throw; should something (memory, say) give out, say so and fail
    // rather than abort.
    try {
        return zeruv::cli::runCommandLine(arguments, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "profile-detail-cli: " << error.what() << '\n';
        return zeruv::cli::exitFailure;
    }
}
